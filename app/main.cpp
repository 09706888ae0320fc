// zesto-run: starts the game from the start scene and runs its frames.
#include "app/AppOptions.h"
#include "app/GameStartup.h"

#include "engine/core/Log.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto options = app::ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::puts(app::Usage().c_str());
        return 0;
    }
    return app::RunGame(*options);
}
