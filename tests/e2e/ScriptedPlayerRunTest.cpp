// Long headless runs of the scripted player on the shipped game, seeded: it takes the menu's
// challenge when the button shows, aims for the keys that stages hold, opens the key chest when
// three keys bring it, and its closing account agrees with what its transcript tells.
//
// The 300-level form plays for about twenty seconds a seed; it runs when ZESTO_LONG_RUNS is set
// (make test-long) and is skipped otherwise. The shorter form runs in every suite.
#include "AutoplayRun.h"
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A run's closing account, read back from its line.
struct Account {
    int played = 0, won = 0, lost = 0, keys = 0, chests = 0, challenges = 0, streak = -1;
    std::map<std::string, std::pair<int, int>> byKind;  // challenges played and won, by kind
};

struct PlayerRun {
    std::vector<std::string> lines;  // the transcript, without the "autoplay: " heads
    Account account;
    bool accountFound = false;

    int Count(const std::regex& pattern) const {
        int n = 0;
        for (const auto& line : lines) n += std::regex_search(line, pattern) ? 1 : 0;
        return n;
    }
};

PlayerRun Play(int levels, uint32_t seed) {
    testsupport::TempFolder folder("zesto-scripted-run");
    app::AppOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.frames = levels * 5000;  // far more than a level takes: the level count ends the run
    options.levels = levels;
    options.seed = seed;
    const std::string out = e2e::RunAutoplayGame(options);

    PlayerRun run;
    std::istringstream in(out);
    const std::string head = "autoplay: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) run.lines.push_back(line.substr(head.size()));
    const std::regex account(
        R"(^levels played (\d+), won (\d+), lost (\d+), keys taken (\d+), key chests opened (\d+), challenges played (\d+) )"
        R"(\(usual sequence (\d+) won (\d+), human shoot (\d+) won (\d+), aim shoot (\d+) won (\d+)\), longest losing streak (\d+)$)");
    std::smatch m;
    for (const auto& line : run.lines) {
        if (!std::regex_match(line, m, account)) continue;
        auto n = [&](int i) { return std::stoi(m[i].str()); };
        Account& a = run.account;
        a = {n(1), n(2), n(3), n(4), n(5), n(6), n(13), {}};
        a.byKind["usual sequence"] = {n(7), n(8)};
        a.byKind["human shoot"] = {n(9), n(10)};
        a.byKind["aim shoot"] = {n(11), n(12)};
        run.accountFound = true;
    }
    return run;
}

// What the account says against the transcript's own lines, and the player's ways with the
// challenge button, keys and the chest.
void ExpectTheAccountTellsTheRun(const PlayerRun& run, int levels) {
    ASSERT_TRUE(run.accountFound) << "the run closes with its account";
    const Account& a = run.account;
    EXPECT_EQ(a.played, levels);
    EXPECT_EQ(a.played, run.Count(std::regex(R"(^level \d+ \(\w+\) with \d+ stages$)")));
    EXPECT_EQ(a.keys, run.Count(std::regex(R"(^level \d+: key picked up)")));
    EXPECT_EQ(a.chests, run.Count(std::regex(R"(^popup GameKey$)")));
    int challenges = 0;
    for (const auto& [kind, tally] : a.byKind) {
        EXPECT_EQ(tally.first, run.Count(std::regex("^challenge \\d+ \\(" + kind + "\\) started$"))) << kind;
        EXPECT_EQ(tally.second, run.Count(std::regex("^challenge " + kind + " won$"))) << kind;
        challenges += tally.first;
    }
    EXPECT_EQ(a.challenges, challenges);
    // A challenge starts from the menu's button, through the welcome popup.
    EXPECT_GT(run.Count(std::regex(R"(^tap Challenge \(challenge\)$)")), 0);
    EXPECT_GT(run.Count(std::regex(R"(^tap Start$)")), 0);
    // Keys are aimed for and the chest's keys are used.
    EXPECT_GT(run.Count(std::regex(R"(^level \d+ stage \d+ shot \d+ at the key: drag)")), 0);
    if (a.chests > 0) EXPECT_GT(run.Count(std::regex(R"(^tap \w+ \(key 3 of 3\)$)")), 0);
}

TEST(ScriptedPlayerRunTest, NinetyLevelsTakeKeysOpenTheChestAndPlayEachKindOfChallenge) {
#ifdef ZESTO_SANITIZED_BUILD
    GTEST_SKIP() << "played in the normal build only";
#endif
    constexpr int kLevels = 90;
    const PlayerRun run = Play(kLevels, 5);
    ExpectTheAccountTellsTheRun(run, kLevels);
    const Account& a = run.account;
    EXPECT_GE(a.keys, 3);
    EXPECT_GE(a.chests, 1);
    for (const auto& [kind, tally] : a.byKind) EXPECT_GE(tally.second, 1) << kind << " challenges won";
}

// A seed names one run: the same seed plays the same shots and meets the same screens again,
// so a run that went wrong can be played once more and looked into.
TEST(ScriptedPlayerRunTest, TheSameSeedPlaysTheSameRunAgain) {
#ifdef ZESTO_SANITIZED_BUILD
    GTEST_SKIP() << "played in the normal build only";
#endif
    constexpr int kLevels = 150;
    const PlayerRun first = Play(kLevels, 10);
    const PlayerRun second = Play(kLevels, 10);
    ASSERT_TRUE(first.accountFound);
    ASSERT_EQ(first.lines.size(), second.lines.size());
    for (size_t i = 0; i < first.lines.size(); ++i) ASSERT_EQ(first.lines[i], second.lines[i]) << "line " << i;
}

TEST(ScriptedPlayerRunTest, ThreeHundredLevelsOnEachSeed) {
    if (!std::getenv("ZESTO_LONG_RUNS")) GTEST_SKIP() << "a long run: make test-long";
    constexpr int kLevels = 300;
    constexpr int kChallengesOfEachKind = 6;
    constexpr int kMostLossesOfOneLevel = 10;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const PlayerRun run = Play(kLevels, seed);
        ExpectTheAccountTellsTheRun(run, kLevels);
        const Account& a = run.account;
        std::printf("seed %u: %d levels played, %d won, %d keys taken, %d key chests opened, %d challenges; longest losing streak %d\n",
                    seed, a.played, a.won, a.keys, a.chests, a.challenges, a.streak);
        EXPECT_GE(a.keys, 3);
        EXPECT_GE(a.chests, 1);
        for (const auto& [kind, tally] : a.byKind) EXPECT_GE(tally.first, kChallengesOfEachKind) << kind << " challenges played";
        EXPECT_LE(a.streak, kMostLossesOfOneLevel) << "losses of one level in a row";
    }
}

}  // namespace
