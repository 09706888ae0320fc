// A headless run with --autoplay: the scripted player plays the first levels through the shot
// area, and the run prints its shots, outcomes and closing account.
#include "AutoplayRun.h"
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(AutoplayTest, TheScriptedPlayerPlaysTheFirstLevelsAndGivesItsAccount) {
    testsupport::TempFolder folder("zesto-autoplay");
    app::AppOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.frames = 60 * 60;
    options.seed = 3;
    const std::string out = e2e::RunAutoplayGame(options);
    // A fresh data folder: the player answers the consent dialog before the game comes up.
    const size_t accepted = out.find("autoplay: consent: accepted");
    EXPECT_NE(accepted, std::string::npos) << out;
    EXPECT_LT(accepted, out.find("autoplay: level 0 (game) with 1 stages")) << out;
    EXPECT_NE(out.find("autoplay: level 0 (game) with 1 stages"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 0 stage 0 shot 1 at the goal: drag"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 0 (game) won"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: level 1 (game) with 2 stages"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay: levels played "), std::string::npos) << out;
}

// One headless autoplay run on `dataDir`; what it printed.
std::string RunAutoplay(const std::string& dataDir, std::optional<uint32_t> seed, int frames) {
    app::AppOptions options;
    options.dataDir = dataDir;
    options.frames = frames;
    options.seed = seed;
    return e2e::RunAutoplayGame(options);
}

// Transcripts of runs with the default seed and a few others, read as a player's eye reads
// them: every drag of the scripted player kicks the ball (the first of each level, made on the
// menu, too), and every stage won follows a kick of its own since the level, the stage before
// or the revive began it. The level after the rate-us popup's "Later" is among them, and so are
// levels built where the last one's ball came to rest.
TEST(AutoplayTest, EveryDragKicksAndEveryStageWonFollowsAKickOfItsOwn) {
    for (const std::optional<uint32_t> seed : {std::optional<uint32_t>{}, std::optional<uint32_t>{2}, std::optional<uint32_t>{5}}) {
        SCOPED_TRACE(seed ? "seed " + std::to_string(*seed) : std::string("default seed"));
        testsupport::TempFolder folder("zesto-autoplay");
        const std::string out = RunAutoplay((folder.Path() / "data").string(), seed, 30000);
        ASSERT_NE(out.find("autoplay: tap Later"), std::string::npos) << "the run never met the rate-us popup";

        const std::regex levelStart(R"(^level \d+ \(\w+\) with \d+ stages)");
        const std::regex shot(R"(^level \d+ stage \d+ shot \d+)");
        const std::regex stageWon(R"(^level \d+ stage \d+ won)");
        std::istringstream in(out);
        bool kicked = false;
        std::string drag;  // the drag not yet followed by a kick
        int stagesWon = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("autoplay: ", 0) != 0) continue;
            line = line.substr(10);
            if (std::regex_search(line, levelStart) || line.rfind("revive", 0) == 0) {
                EXPECT_TRUE(drag.empty()) << "a drag kicked nothing: " << drag;
                drag.clear();
                kicked = false;
            } else if (std::regex_search(line, shot)) {
                EXPECT_TRUE(drag.empty()) << "a drag kicked nothing: " << drag;
                drag = line;
            } else if (line == "sound Sounds/Ballkick") {
                kicked = true;
                drag.clear();
            } else if (std::regex_search(line, stageWon)) {
                ++stagesWon;
                EXPECT_TRUE(kicked) << "a stage was won with no kick before it: " << line;
                kicked = false;
            }
        }
        EXPECT_GT(stagesWon, 10);
    }
}

}  // namespace
