#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where the game's data files live: ZESTO_CONTENT_DIR unless a run overrides it.
class Content {
public:
    static std::string Root();
    // An empty root puts back the built-in one.
    static void SetRoot(std::string root);
    // Root joined with a path relative to it ("Localization/terms.json").
    static std::string Path(std::string_view relative);
};

}  // namespace engine
