// Two headless --autoplay runs on one data folder, a day apart: the first plays thirty levels
// from the start scene, takes every reward the after-level chain offers, buys and equips a skin
// in the shop; the second starts with the wallet, skins and progress the first one left and
// claims the next day's reward. The sounds each run recorded follow the events that caused them.
#include "AutoplayRun.h"
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// 2027-03-02 10:00 UTC, a morning like any other.
const std::chrono::system_clock::time_point kFirstDay{std::chrono::seconds(1803981600)};

std::string RunAutoplay(const std::string& dataDir, int frames, std::chrono::system_clock::time_point now) {
    engine::Platform::SetWallClock(std::make_shared<engine::ManualWallClock>(now));
    app::AppOptions options;
    options.dataDir = dataDir;
    options.frames = frames;
    options.seed = 11;
    return e2e::RunAutoplayGame(options);
}

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("autoplay: ", 0) == 0) lines.push_back(line.substr(10));
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The profile line said `when`, without its "profile <when>: " head.
std::string Profile(const std::vector<std::string>& lines, const std::string& when) {
    const std::string head = "profile " + when + ": ";
    for (const auto& line : lines)
        if (line.rfind(head, 0) == 0) return line.substr(head.size());
    return {};
}

int CountMatching(const std::vector<std::string>& lines, const std::regex& pattern) {
    int n = 0;
    for (const auto& line : lines) n += std::regex_search(line, pattern) ? 1 : 0;
    return n;
}

// Every line matching `cause` is followed, before the next line that is not a sound (the same
// frame's events), or within `window` lines, by a "sound" line naming `clip`. A cause that the
// end of the run cuts off (the closing account comes first) is not held against it.
void ExpectSoundAfter(const std::vector<std::string>& lines, const std::regex& cause, const std::string& clip, size_t window) {
    int causes = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!std::regex_search(lines[i], cause)) continue;
        bool heard = false, cutOff = false;
        for (size_t j = i + 1; j < lines.size() && j <= i + window && !heard && !cutOff; ++j) {
            heard = lines[j].rfind("sound ", 0) == 0 && lines[j].find(clip) != std::string::npos;
            cutOff = lines[j].rfind("levels played ", 0) == 0;
        }
        if (cutOff) continue;
        ++causes;
        EXPECT_TRUE(heard) << "no " << clip << " after line " << i << ": " << lines[i];
    }
    EXPECT_GT(causes, 0) << "nothing caused " << clip;
}

TEST(PlayerSessionTest, ThirtyLevelsWithTheirRewardsAShopBuyAndTheNextDaysRewardOnTheSameData) {
#ifdef ZESTO_SANITIZED_BUILD
    // Two whole sessions take over ten minutes under the sanitizers; the ten-level flow test and
    // the screens' and popups' own tests take the same paths there.
    GTEST_SKIP() << "played in the normal build only";
#endif
    testsupport::TempFolder folder("zesto-session");
    const std::string data = (folder.Path() / "data").string();

    const auto first = Lines(RunAutoplay(data, 260000, kFirstDay));
    const std::regex levelStart(R"(^level (\d+) \(\w+\) with \d+ stages)");
    EXPECT_GE(CountMatching(first, levelStart), 30);
    EXPECT_GE(CountMatching(first, std::regex(R"(^level \d+ \((game|bonus|challenge)\) won)")), 30);
    for (const char* seen : {"screen Menu", "screen Game", "screen End", "screen Shop", "popup Daily", "tap Claim",
                             "popup Prize", "popup RateUs", "chain: next level", "bought and equipped"}) {
        EXPECT_TRUE(Has(first, seen)) << seen;
    }
    // Every popup that opened was answered and closed: the run ends on a level or a screen.
    EXPECT_FALSE(Has(first, "has no button to tap"));

    // The recorded sounds against their causes: a shot kicks, a won stage scores, a button
    // clicks, an opened gift box sounds.
    ExpectSoundAfter(first, std::regex(R"(^level \d+ stage \d+ shot \d+)"), "Ballkick", 400);
    ExpectSoundAfter(first, std::regex(R"(^level \d+ stage \d+ won)"), "Goal", 4);
    ExpectSoundAfter(first, std::regex(R"(^tap \w+$)"), "ButtonPress", 4);  // the menu, shop and popup buttons
    EXPECT_TRUE(Has(first, "sound Sounds/OpenReward") || !Has(first, "popup Prize"));

    const std::string end = Profile(first, "at the end");
    ASSERT_FALSE(end.empty());

    // The next morning, on the same data folder.
    const auto second = Lines(RunAutoplay(data, 20000, kFirstDay + 24h));
    EXPECT_EQ(Profile(second, "at the start"), end) << "the second run starts with what the first one left";
    EXPECT_TRUE(Has(second, "popup Daily"));
    EXPECT_TRUE(Has(second, "tap Claim"));
    const std::regex days(R"(days (\d+)$)");
    std::smatch before, after;
    const std::string startProfile = Profile(second, "at the start"), endProfile = Profile(second, "at the end");
    ASSERT_TRUE(std::regex_search(startProfile, before, days)) << startProfile;
    ASSERT_TRUE(std::regex_search(endProfile, after, days)) << endProfile;
    EXPECT_EQ(std::stoi(after[1].str()), std::stoi(before[1].str()) + 1) << "the second day's reward was claimed";

    if (HasFailure()) {
        // The second run's story without its shots and sounds, to read what went wrong.
        int shown = 0;
        for (const auto& line : second)
            if (line.rfind("sound ", 0) != 0 && line.find(" shot ") == std::string::npos && ++shown <= 80)
                std::printf("second run: %s\n", line.c_str());
    }
}

}  // namespace
