// A remote-configuration document fetched as the game fetches it (from a values file), made
// active, and each value read as every kind the game asks for.
#include "FuzzInput.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "sdk/remoteconfig/RemoteConfigSettings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// At namespace scope so that the captureless exit handler can reach it.
std::filesystem::path g_values;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // The process id in the name gives each running fuzzer its own values file.
    g_values = std::filesystem::temp_directory_path() / ("zesto-fuzz-remote-config-" + std::to_string(getpid()) + ".json");
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(g_values, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::ManualClock clock;
    static engine::Engine engine(clock);
    {
        // The inner block closes the stream, which flushes the whole input to disk before the
        // configuration fetches it.
        std::ofstream out(g_values, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sdk::RemoteConfigSettings settings;
    settings.valuesFile = g_values.string();
    // Settings and configuration are built anew for each input, while the engine and its clock are
    // shared by all of them.
    sdk::RemoteConfig config(settings);
    bool fetched = false;
    config.FetchAsync(0.0, [&](sdk::TaskStatus) { fetched = true; });
    // Steps until the callback sets the flag, but at most three times, so a fetch that does not
    // complete cannot hang the run. The code below runs in either case.
    for (int frame = 0; frame < 3 && !fetched; ++frame) engine.Step(0.02f);
    config.ActivateAsync();
    // One more frame after the activation request, before the values are read.
    engine.Step(0.02f);
    // Each value is read as all three kinds whatever its text holds, so failed conversions are
    // exercised too.
    for (const std::string& key : config.GetKeys()) {
        const sdk::ConfigValue value = config.GetValue(key);
        (void)value.BooleanValue();
        (void)value.LongValue();
        (void)value.DoubleValue();
    }
    return 0;
}
