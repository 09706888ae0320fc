#pragma once

#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// One headless run of the game with the scripted player, as `zesto-run --autoplay` makes it, with
// the log off; what it printed. The platform, the preferences backend and the resource cache are
// put back afterwards, so a later run in the same process starts as a fresh program would.
inline std::string RunAutoplayGame(app::AppOptions options) {
    options.logLevel = "off";
    options.autoplay = true;
    testing::internal::CaptureStdout();
    const int code = app::RunGame(options);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Resources::UnloadAll();
    engine::Platform::Reset();
    engine::PlayerPrefs::SetBackend(nullptr);
    EXPECT_EQ(code, 0);
    return out;
}

}  // namespace e2e
