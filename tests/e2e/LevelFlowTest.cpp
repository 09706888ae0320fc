// A headless run with --autoplay plays the levels as a player meets them: each level under its
// screens, the end and lose screens answered, the after-level chain's popups, a revive, and a
// second run on the same data folder goes on from the level the first one reached.
#include "AutoplayRun.h"
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::string RunAutoplay(const std::string& dataDir, int frames) {
    app::AppOptions options;
    options.dataDir = dataDir;
    options.frames = frames;
    options.seed = 5;
    return e2e::RunAutoplayGame(options);
}

// The level numbers of the "level N (kind) with K stages" lines, in order.
std::vector<int> LevelsStarted(const std::string& out) {
    std::vector<int> levels;
    const std::regex line(R"(autoplay: level (\d+) \(\w+\) with \d+ stages)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        levels.push_back(std::stoi((*it)[1].str()));
    }
    return levels;
}

TEST(LevelFlowTest, AutoplayPlaysTenLevelsThroughTheirScreensAndASecondRunGoesOn) {
    testsupport::TempFolder folder("zesto-flow");
    const std::string data = (folder.Path() / "data").string();
    const std::string first = RunAutoplay(data, 40000);
    const auto levels = LevelsStarted(first);
    ASSERT_FALSE(levels.empty()) << first;
    EXPECT_EQ(levels.front(), 0) << first;
    EXPECT_GE(levels.back(), 10) << first;
    for (const char* seen : {"autoplay: screen Menu", "autoplay: screen Game", "autoplay: screen End",
                             "autoplay: screen Restart", "autoplay: screen Dead", "autoplay: revive",
                             "autoplay: popup Daily", "autoplay: chain: next level",
                             // the player's taps on the screens' own buttons
                             "(next level)", "(revive video)", "(restart)"}) {
        EXPECT_NE(first.find(seen), std::string::npos) << seen << "\n" << first;
    }

    const std::string second = RunAutoplay(data, 60 * 30);
    const auto again = LevelsStarted(second);
    ASSERT_FALSE(again.empty()) << second;
    EXPECT_EQ(again.front(), levels.back()) << "the second run starts where the first one stopped";
}

}  // namespace
