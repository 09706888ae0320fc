// A headless run with --autoplay: the scripted player plays the first levels through the shot
// area, and the run prints its shots, outcomes and closing account.
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AutoplayTest, TheScriptedPlayerPlaysTheFirstLevelsAndGivesItsAccount) {
    testsupport::TempFolder folder("zesto-autoplay");
    app::AppOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.logLevel = "off";
    options.frames = 60 * 60;
    options.autoplay = true;
    options.seed = 3;
    testing::internal::CaptureStdout();
    const int code = app::RunGame(options);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Resources::UnloadAll();
    engine::Platform::Reset();
    engine::PlayerPrefs::SetBackend(nullptr);

    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("autoplay: level 0 (game) with 1 stages"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 0 stage 0 shot 1 at the goal: drag"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 0 (game) won"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 1 (game) with 2 stages"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: levels played "), std::string::npos) << out;
}

}  // namespace
