/*
 * Runs StatisticsManager inside a test scene and checks what it saves in PlayerPrefs, which
 * analytics events it sends and how it measures a session. A test first fills the store, then
 * calls BuildScene, and usually Frame, which completes the start-up: a store with an earlier run
 * has that run's session ended and its counters reset before the new session starts. After that,
 * game events, pauses and a hand-moved wall clock drive the manager. The store and the static
 * events outlive a scene, so tests that loop over cases clear the store and destroy the scene for
 * each one.
 */
#include "../DyingPreferences.h"
#include "../StatisticsSceneFixture.h"
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/Stage.h"
#include "ui/screens/DeadScreen.h"

#include <csignal>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::PlayerPrefs;
using gamedatatest::GameDataScene;
using gamedatatest::RecordingAnalytics;
using namespace std::chrono_literals;
using V = std::vector<std::string>;

class StatisticsTest : public GameDataScene {
protected:
    // A store left by an earlier run of the game.
    void SeedEarlierRun() {
        // This key makes the start count as a later one, so start-up ends the earlier session. The
        // six attempt and revive counters below all differ, so a value reported under the wrong
        // name shows up.
        PlayerPrefs::SetInt("First_Game_Start", 1);
        PlayerPrefs::SetInt("IsRateUsUpdatedUser", 1);
        PlayerPrefs::SetInt("SessionId", 1);
        PlayerPrefs::SetInt("LevelAttemptsCount", 4);
        PlayerPrefs::SetInt("LevelRevivesCount", 2);
        PlayerPrefs::SetInt("SessionRevivesCount", 3);
        PlayerPrefs::SetInt("SessionAttemptsCount", 6);
        PlayerPrefs::SetInt("ChallengeLevelRevivesCount", 1);
        PlayerPrefs::SetInt("ChallengeLevelAttemptsCount", 5);
        PlayerPrefs::SetInt("CurrentStageNumber", 3);
        PlayerPrefs::SetString("CurrentStageName", "Stage_Defenders");
    }
    // Attempts restart at 1 and revives at 0, while both challenge counters restart at 0. The
    // default of -1 tells a key that was not written from a stored 0.
    void ExpectCountersReset() {
        EXPECT_EQ(PlayerPrefs::GetInt("LevelAttemptsCount", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelRevivesCount", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("SessionAttemptsCount", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("SessionRevivesCount", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("ChallengeLevelAttemptsCount", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("ChallengeLevelRevivesCount", -1), 0);
    }
    // The clock moves only between the two reports, so the manager sees a pause of exactly this
    // length.
    void Pause(std::chrono::seconds length) {
        engine.SetApplicationPaused(true);
        wallClock->Advance(length);
        engine.SetApplicationPaused(false);
    }
};

TEST_F(StatisticsTest, FirstStartMarksTheStoreAndSendsOnlySessionStart) {
    // A leftover that start-up has to remove when it writes the rate-us marker.
    PlayerPrefs::SetInt("Show_RateUs", 1);
    BuildScene();
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("First_Game_Start", 0), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("IsRateUsUpdatedUser"));
    EXPECT_EQ(PlayerPrefs::GetInt("IsRateUsUpdatedUser", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Show_RateUs"));
    // 2024-03-14 local (UTC+2) midnight is 2024-03-13 22:00 UTC.
    EXPECT_EQ(PlayerPrefs::GetString("FirstOpenTime"), "1710367200");
    EXPECT_TRUE(statistics->IsFirstOpen());
    EXPECT_FALSE(statistics->IsRateUsUpdatedUser());
    EXPECT_EQ(statistics->SessionId(), 1);
    // There is no earlier run to report, so no SESSION_END comes before it.
    EXPECT_EQ(analytics->Names(), V{"session_start"});
    EXPECT_EQ(RecordingAnalytics::Keys(analytics->events[0]),
              (V{"event_timestamp", "character", "ball", "level_number", "coins", "challenge_level_number"}));
}

TEST_F(StatisticsTest, NextStartReportsTheCountersOfThePreviousRunThenResetsThem) {
    SeedEarlierRun();
    BuildScene();
    Frame();
    ASSERT_EQ(analytics->Names(), (V{"SESSION_END", "session_start"}));
    const auto& end = analytics->events[0];
    // The event's own eight values come first, followed by the same six that session_start
    // carries.
    EXPECT_EQ(RecordingAnalytics::Keys(end),
              (V{"level_attempts_count", "level_revives_count", "session_revives_count", "session_attempts_count",
                 "challenge_revives_count", "challenge_attempts_count", "stages_number", "stages_name",
                 "event_timestamp", "character", "ball", "level_number", "coins", "challenge_level_number"}));
    EXPECT_EQ(end.parameters.at("level_attempts_count"), 4.0);
    EXPECT_EQ(end.parameters.at("level_revives_count"), 2.0);
    EXPECT_EQ(end.parameters.at("session_revives_count"), 3.0);
    EXPECT_EQ(end.parameters.at("session_attempts_count"), 6.0);
    EXPECT_EQ(end.parameters.at("challenge_revives_count"), 1.0);
    EXPECT_EQ(end.parameters.at("challenge_attempts_count"), 5.0);
    EXPECT_EQ(end.parameters.at("stages_number"), 3.0);
    EXPECT_EQ(end.parameters.at("stages_name"), "Stage_Defenders");
    // Ending the earlier session moves the id on from the seeded 1.
    EXPECT_EQ(PlayerPrefs::GetInt("SessionId", 0), 2);
    ExpectCountersReset();
    EXPECT_FALSE(statistics->IsFirstOpen());
}

// The marker is 0 for a new player and 1 for one whose store predates it. In the third case a
// fresh decision would give 1, so the 0 that stays proves that an existing marker is left alone.
// Show_RateUs is removed only in the starts that write the marker.
TEST_F(StatisticsTest, RateUsMarkerIsSetOnceByWhetherThePlayerIsNew) {
    struct Case {
        const char* name;
        bool earlierRun;
        bool markerPresent;
        int expectedMarker;
    };
    const Case cases[] = {
        {"first start", false, false, 0},
        {"upgrade from a build without the marker", true, false, 1},
        {"marker already written", true, true, 0},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.earlierRun) PlayerPrefs::SetInt("First_Game_Start", 1);
        if (c.markerPresent) PlayerPrefs::SetInt("IsRateUsUpdatedUser", 0);
        PlayerPrefs::SetInt("Show_RateUs", 1);
        // No Frame is needed here: the marker is written while the scene is being built.
        BuildScene();
        EXPECT_EQ(PlayerPrefs::GetInt("IsRateUsUpdatedUser", -1), c.expectedMarker) << c.name;
        EXPECT_EQ(statistics->IsRateUsUpdatedUser(), c.expectedMarker == 1) << c.name;
        EXPECT_EQ(PlayerPrefs::HasKey("Show_RateUs"), c.markerPresent) << c.name;
        DestroyScene();
    }
}

TEST_F(StatisticsTest, EveryLevelWriteCountsTowardsRateUsAndIsAnnounced) {
    BuildScene();
    int changed = 0;
    auto sub = StatisticsManager::OnCompletedLevelsChanged.Subscribe([&] { ++changed; });
    // Writing the same level twice leaves LastCompletedLevel at 5 but still counts twice and
    // raises the event twice, so the count follows writes, not progress.
    statistics->SetLastCompletedLevel(5);
    statistics->SetLastCompletedLevel(5);
    EXPECT_EQ(PlayerPrefs::GetInt("LastCompletedLevel", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("LastCompletedLevelAfterRateUsUpdate", 0), 2);
    EXPECT_EQ(changed, 2);
}

TEST_F(StatisticsTest, ShortPausesAreLeftOutOfTheSessionAndLongOnesEndIt) {
    struct Case {
        std::chrono::seconds pause;
        bool endsSession;
    };
    // The limit is inclusive: a pause of 120 seconds still belongs to the session, and 121 ends
    // it.
    const Case cases[] = {{100s, false}, {120s, false}, {121s, true}};
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        SeedEarlierRun();
        BuildScene();
        Frame();
        // Drops the events sent at start-up, so that only what the pause causes is checked.
        analytics->events.clear();
        const int sessionBefore = statistics->SessionId();
        wallClock->Advance(30s);
        Pause(c.pause);
        wallClock->Advance(10s);
        if (c.endsSession) {
            EXPECT_EQ(analytics->Names(), V{"SESSION_END"}) << c.pause.count() << ": no session_start follows";
            EXPECT_EQ(statistics->SessionId(), sessionBefore + 1);
            EXPECT_EQ(statistics->SecInSession(), 10) << "the new session counts from the resume";
        } else {
            EXPECT_TRUE(analytics->events.empty()) << c.pause.count();
            EXPECT_EQ(statistics->SessionId(), sessionBefore);
            // 30 seconds before the pause and 10 after it; the pause itself is not counted.
            EXPECT_EQ(statistics->SecInSession(), 40) << c.pause.count();
        }
        // The value is stored when the pause begins, so it holds the 30 seconds played so far in
        // both outcomes.
        EXPECT_EQ(PlayerPrefs::GetInt("LastSecsInGame", -1), 30) << "saved at the pause";
        DestroyScene();
    }
}

TEST_F(StatisticsTest, EveryResumeRestoresTheTimeScaleAndIsAnnouncedWithoutEndingTheSession) {
    SeedEarlierRun();
    BuildScene();
    Frame();
    analytics->events.clear();
    std::vector<bool> paused;
    // Subscribed after the first frame, so the resume reported at start-up is not in the list.
    auto sub = StatisticsManager::OnApplicationPaused.Subscribe([&](bool p) { paused.push_back(p); });
    // Resumes with no pause before them, however long after the game opened.
    for (int i = 0; i < 2; ++i) {
        engine::Time::SetTimeScale(0.f);
        // Ten minutes is far beyond the 120 second limit. With no pause on record there is nothing
        // to measure, so the resume must not take the time since the start for a pause.
        wallClock->Advance(10min);
        engine.SetApplicationPaused(false);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "resume " << i;
    }
    EXPECT_EQ(paused, (std::vector<bool>{false, false}));
    EXPECT_TRUE(analytics->events.empty());
    // The id went from 1 to 2 at start-up and has stayed there.
    EXPECT_EQ(statistics->SessionId(), 2);
}

TEST_F(StatisticsTest, TheStartUpResumeNeverEndsASessionAndTheFirstLongPauseDoes) {
    SeedEarlierRun();
    std::vector<bool> paused;
    // Subscribed before the scene exists, because the resume under test is reported during the
    // first frame.
    auto sub = StatisticsManager::OnApplicationPaused.Subscribe([&](bool p) { paused.push_back(p); });
    BuildScene();
    wallClock->Advance(10min);  // a slow start: the scene was made long before it starts
    Frame();
    EXPECT_EQ(paused, (std::vector<bool>{false})) << "the engine reports the resume at start-up, once";
    EXPECT_EQ(analytics->Names(), (V{"SESSION_END", "session_start"})) << "only the previous run's session ends";
    EXPECT_EQ(statistics->SessionId(), 2);
    // A second frame must not report the start-up resume again.
    Frame();
    EXPECT_EQ(paused.size(), 1u);

    analytics->events.clear();
    wallClock->Advance(20s);
    Pause(121s);
    EXPECT_EQ(analytics->Names(), V{"SESSION_END"}) << "the player's first long pause ends the session";
    // The seeded 1 became 2 at start-up, and the long pause makes it 3.
    EXPECT_EQ(statistics->SessionId(), 3);
    EXPECT_EQ(paused, (std::vector<bool>{false, true, false}));
}

TEST_F(StatisticsTest, ClockSetBackDuringAPauseExcludesNothing) {
    BuildScene();
    Frame();
    engine.SetApplicationPaused(false);
    wallClock->Advance(40s);
    engine.SetApplicationPaused(true);
    // The clock ends up 200 years before the pause began, which gives the pause a negative length.
    // Subtracting that from the session would add 200 years to it; it has to count as zero.
    wallClock->Advance(-std::chrono::hours(24 * 365 * 200));
    engine.SetApplicationPaused(false);
    // Brings the clock back to 40 seconds after the start, so a correct session reads 40.
    wallClock->Advance(std::chrono::hours(24 * 365 * 200));
    EXPECT_EQ(statistics->SecInSession(), 40);
    EXPECT_EQ(statistics->SessionId(), 1);
}

TEST_F(StatisticsTest, FocusChangesAreNoPauses) {
    BuildScene();
    Frame();
    // Makes sure the manager is in the resumed state before the focus changes begin.
    engine.SetApplicationPaused(false);
    std::vector<bool> paused;
    auto sub = StatisticsManager::OnApplicationPaused.Subscribe([&](bool p) { paused.push_back(p); });
    wallClock->Advance(30s);
    engine.SetApplicationFocused(false);
    engine::Time::SetTimeScale(0.f);
    // 200 seconds would end the session if losing focus counted as a pause. Here the time stays in
    // the session instead: 30 + 200 = 230.
    wallClock->Advance(200s);
    engine.SetApplicationFocused(true);
    EXPECT_TRUE(paused.empty());
    // This key is written when a pause begins, so its absence shows that no pause was seen.
    EXPECT_FALSE(PlayerPrefs::HasKey("LastSecsInGame"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f) << "the time scale under focus belongs to another component";
    EXPECT_EQ(statistics->SessionId(), 1);
    EXPECT_EQ(statistics->SecInSession(), 230);

    // A pause reported twice is one pause, timed from its first report.
    engine.SetApplicationPaused(true);
    wallClock->Advance(50s);
    engine.SetApplicationPaused(true);
    wallClock->Advance(50s);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    // The whole 100 seconds are left out. Timing from the second report would leave out only 50
    // and read 280. At 100 seconds the pause also stays under the limit that ends a session.
    EXPECT_EQ(statistics->SecInSession(), 230);
}

// Adding 1 to the largest int is undefined behaviour in C++, and in practice often gives a
// negative count. The counters therefore stay at the maximum once they reach it.
TEST_F(StatisticsTest, SavedCountersHoldAtTheirMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const char* counters[] = {"SessionId",          "LevelAttemptsCount",          "SessionAttemptsCount",
                              "LevelRevivesCount",  "SessionRevivesCount",         "ChallengeLevelRevivesCount",
                              "ChallengeLevelAttemptsCount", "LastCompletedLevelAfterRateUsUpdate"};
    BuildScene();
    Frame();
    // Set after start-up, which would otherwise reset the counters again.
    for (const char* key : counters) PlayerPrefs::SetInt(key, kMax);
    Level::OnLevelLosed.Raise();
    DeadScreen::OnReborn.Raise();
    // Revives are counted by level type, so the challenge revive counter is only reached once the
    // type has changed.
    levelManager->SetCurrentLevelType(LevelType::Challenge);
    DeadScreen::OnReborn.Raise();
    statistics->SetLastCompletedLevel(3);
    for (const char* key : counters) {
        // SessionId is checked after the session end below, which is the step that moves it.
        if (std::string(key) != "SessionId") EXPECT_EQ(PlayerPrefs::GetInt(key, 0), kMax) << key;
    }
    // Comes after the loop because a session end resets the attempt and revive counters, which
    // would hide their maximum.
    statistics->LogSessionEnd();
    EXPECT_EQ(statistics->SessionId(), kMax);
    // The last step below the limit is still taken; only the one beyond it is held back.
    EXPECT_EQ(StatisticsManager::Incremented(kMax - 1), kMax);
}

// A saved number the game cannot count on reads as a safe value with one warning naming the key
// and the value, however often it is read; the store keeps what it holds.
TEST_F(StatisticsTest, ASavedNumberOutOfRangeOrOfAnotherKindIsWarnedOnceAndReadSafely) {
    // A row brings its own way to save and to read, because the bad values are of different kinds:
    // int, string and float. Lambdas without captures convert to these plain function pointers.
    struct Case {
        const char* key;
        void (*save)(const char* key);
        int (*read)(const StatisticsManager&);
        int expected;
        const char* warning;
    };
    // A number above the range reads as its upper end, so 2147483647 becomes kMaxLevel. Text or a
    // fraction reads as the value a missing key would give, 0 for the level and 1 for the bonus
    // level. A negative day count reads as 0 and a negative session id as 1.
    const Case cases[] = {
        {"LastCompletedLevel", [](const char* k) { PlayerPrefs::SetInt(k, std::numeric_limits<int>::max()); },
         [](const StatisticsManager& s) { return s.LastCompletedLevel(); }, StatisticsManager::kMaxLevel,
         "Saved value 'LastCompletedLevel': 2147483647 is outside 0 to 1000000"},
        {"LastCompletedLevel", [](const char* k) { PlayerPrefs::SetString(k, "ten"); },
         [](const StatisticsManager& s) { return s.LastCompletedLevel(); }, 0,
         "Saved value 'LastCompletedLevel' is not a whole number ('ten')"},
        {"DaysInGame", [](const char* k) { PlayerPrefs::SetInt(k, -4); },
         [](const StatisticsManager& s) { return s.DaysInGame(); }, 0, "Saved value 'DaysInGame': -4 is outside"},
        {"SessionId", [](const char* k) { PlayerPrefs::SetInt(k, -1); },
         [](const StatisticsManager& s) { return s.SessionId(); }, 1, "Saved value 'SessionId': -1 is outside"},
        {"BonusLevelNumber", [](const char* k) { PlayerPrefs::SetFloat(k, 2.5f); },
         [](const StatisticsManager& s) { return s.BonusLevelNumber(); }, 1, "Saved value 'BonusLevelNumber' is not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        PlayerPrefs::DeleteAll();
        c.save(c.key);
        // The capture opens before the scene is built, so a warning given during start-up counts
        // towards the single one allowed.
        engine::ScopedLogCapture log;
        BuildScene();
        Frame();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.read(*statistics), c.expected);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, c.warning), 1u) << "once, not at every read";
        DestroyScene();
    }
    // The next level after the highest one a save can hold is still a level.
    PlayerPrefs::SetInt("LastCompletedLevel", std::numeric_limits<int>::max());
    BuildScene();
    Frame();
    // The read yields kMaxLevel, not the stored 2147483647, so adding 1 cannot overflow. The
    // result is one above the range and comes back as kMaxLevel.
    statistics->SetLastCompletedLevel(statistics->LastCompletedLevel() + 1);
    EXPECT_EQ(statistics->LastCompletedLevel(), StatisticsManager::kMaxLevel);
}

TEST_F(StatisticsTest, LossesAndRevivesCountByLevelType) {
    struct Case {
        LevelType type;
        int levelAttempts, sessionAttempts, levelRevives, challengeAttempts, challengeRevives, sessionRevives;
    };
    // Starting from the reset counters: level attempts 1, session attempts 1, others 0.
    const Case cases[] = {
        {LevelType::Game, 2, 2, 1, 0, 0, 1},
        {LevelType::Bonus, 2, 2, 1, 0, 0, 1},
        {LevelType::Challenge, 1, 1, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        // With an earlier run in the store, start-up resets the counters to the values the table
        // starts from.
        SeedEarlierRun();
        BuildScene();
        Frame();
        levelManager->SetCurrentLevelType(c.type);
        Level::OnLevelLosed.Raise();
        DeadScreen::OnReborn.Raise();
        EXPECT_EQ(statistics->LevelAttemptsCount(), c.levelAttempts);
        EXPECT_EQ(statistics->SessionAttemptsCount(), c.sessionAttempts);
        EXPECT_EQ(statistics->LevelRevivesCount(), c.levelRevives);
        EXPECT_EQ(statistics->ChallengeLevelAttemptsCount(), c.challengeAttempts);
        EXPECT_EQ(statistics->ChallengeLevelRevivesCount(), c.challengeRevives);
        EXPECT_EQ(statistics->SessionRevivesCount(), c.sessionRevives);
        // Completing a level clears both challenge counters, whichever of the three types it was.
        LevelManager::OnLevelCompleted.Raise(c.type);
        EXPECT_EQ(statistics->ChallengeLevelAttemptsCount(), 0);
        EXPECT_EQ(statistics->ChallengeLevelRevivesCount(), 0);
        DestroyScene();
    }
    // A destroyed manager hears nothing more.
    Level::OnLevelLosed.Raise();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelAttemptsCount", 0), 1);
}

TEST_F(StatisticsTest, StageEventsAreSaved) {
    BuildScene();
    Frame();
    // The event carries the stage just completed, while the store keeps the one that follows: 2
    // becomes 3.
    Level::OnStageCompleted.Raise(2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentStageNumber", 0), 3);

    auto* ballObject = scene->CreateGameObject("Ball");
    auto* ball = ballObject->AddComponent<Ball>();
    auto* stageObject = scene->CreateGameObject("Stage_Goalkeeper");
    auto* stage = stageObject->AddComponent<Stage>();
    // The manager learns of the ball through this event and only then can listen to the ball's own
    // one, so it has to be raised first.
    Level::OnBallCreated.Raise(ball);
    ball->OnBallOnNewStage.Raise(stage);
    // The saved name is that of the game object holding the stage.
    EXPECT_EQ(PlayerPrefs::GetString("CurrentStageName"), "Stage_Goalkeeper");
}

// What counts is whether the key is there, not the value passed: setting false and setting true
// both end the first time. A missing key means that it is still the first.
TEST_F(StatisticsTest, PresenceFlagsStoreOneWhateverTheValue) {
    BuildScene();
    EXPECT_TRUE(statistics->IsFirstGift());
    statistics->SetIsFirstGift(false);
    EXPECT_EQ(PlayerPrefs::GetInt("is_first_gift", 0), 1);
    EXPECT_FALSE(statistics->IsFirstGift());
    statistics->SetIsFirstChallenge(true);
    EXPECT_FALSE(statistics->IsFirstChallenge());
    // Nothing has been saved under these keys yet, so both reads give their defaults.
    EXPECT_EQ(statistics->CurrentStageName(), "no");
    EXPECT_EQ(statistics->BonusLevelNumber(), 1);
}

TEST_F(StatisticsTest, DailyClaimTimeRoundTripsAndAnUnreadableOneIsTreatedAsNeverClaimed) {
    BuildScene();
    // With nothing saved the answer is empty, and the loop below expects the same for unreadable
    // text.
    EXPECT_FALSE(statistics->LastDailyOpenDateTime());
    const engine::LocalDateTime now = wallClock->LocalNow();
    statistics->SetLastDailyOpenDateTime(now);
    const std::string saved = PlayerPrefs::GetString("LastDailyTime");
    // The time is stored as the decimal text of a 64-bit number, which is why it is read back with
    // stoll.
    EXPECT_EQ(std::stoll(saved), StatisticsManager::ToBinary(now));
    EXPECT_LT(std::stoll(saved), 0) << "the local kind sits in the top bit";
    auto back = statistics->LastDailyOpenDateTime();
    ASSERT_TRUE(back);
    // A local time goes in and a UTC time comes out, so the result is compared with UtcNow. Both
    // are cut to whole seconds.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*back),
              std::chrono::floor<std::chrono::seconds>(wallClock->UtcNow()));

    PlayerPrefs::SetInt("DaysInGame", 4);
    // The last one is the year 9000: a real date, but beyond what the system clock holds.
    for (const char* bad : {"yesterday", "12abc", "-1", "-6383562148854775808"}) {
        PlayerPrefs::SetString("LastDailyTime", bad);
        engine::ScopedLogCapture log;
        EXPECT_FALSE(statistics->LastDailyOpenDateTime()) << bad;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "LastDailyTime")) << bad;
        // The bad entry is removed, so later reads find no key and take the player as one who has
        // not claimed yet.
        EXPECT_FALSE(PlayerPrefs::HasKey("LastDailyTime")) << bad;
        EXPECT_EQ(PlayerPrefs::GetInt("DaysInGame", 0), 4) << "nothing else is touched";
    }
}

// The writes of a session end must reach the file together or not at all. Otherwise a crash could
// leave a new session id beside old counters, and the next start would report a mixture.
TEST_F(StatisticsTest, SessionEndKilledHalfwayLeavesThePreviousSessionWhole) {
    testsupport::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    SeedEarlierRun();
    {
        // The inner block closes this SQLite connection before the first fork, since a connection
        // must not be carried into a child process.
        engine::SqlitePreferences file(path);
        // First_Game_Start makes the child end the earlier session. IsRateUsUpdatedUser is copied
        // too, as start-up would otherwise have to write that marker as well.
        for (const char* key : {"First_Game_Start", "IsRateUsUpdatedUser", "SessionId", "LevelAttemptsCount",
                                "LevelRevivesCount", "SessionRevivesCount", "SessionAttemptsCount",
                                "ChallengeLevelRevivesCount", "ChallengeLevelAttemptsCount"}) {
            file.SetInt(key, PlayerPrefs::GetInt(key));
        }
    }
    // The session end at start writes seven counters; die after each of them in turn.
    for (int dieAfter = 1; dieAfter <= 7; ++dieAfter) {
        // The child runs the start-up and is killed by a signal partway, while the parent looks at
        // what the file still holds. The child has its own copy of memory, so changing the backend
        // there does not affect the parent.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            PlayerPrefs::SetBackend(std::make_shared<gamedatatest::DyingPreferences>(path, dieAfter));
            BuildScene();
            Frame();
            // Reached only if the child was not killed, and the parent's WIFSIGNALED check then
            // fails. _exit leaves at once, so the copied test runner does not go on to run and
            // report tests a second time.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "died after write " << dieAfter;

        engine::SqlitePreferences file(path);
        // The seeded values must all be intact. The next round depends on this too, because it
        // starts from the same file.
        EXPECT_EQ(file.GetInt("SessionId"), 1) << dieAfter;
        EXPECT_EQ(file.GetInt("LevelAttemptsCount"), 4) << dieAfter;
        EXPECT_EQ(file.GetInt("SessionAttemptsCount"), 6) << dieAfter;
        EXPECT_EQ(file.GetInt("ChallengeLevelAttemptsCount"), 5) << dieAfter;
    }

    // Not killed, the session end is stored whole.
    PlayerPrefs::SetBackend(std::make_shared<engine::SqlitePreferences>(path));
    BuildScene();
    Frame();
    // The scene goes first, while its backend is still in place; then the backend is replaced
    // before the file is opened again for the checks.
    DestroyScene();
    PlayerPrefs::SetBackend(nullptr);
    engine::SqlitePreferences file(path);
    // One completed session end takes the id from 1 to 2, so the seven killed starts added
    // nothing.
    EXPECT_EQ(file.GetInt("SessionId"), 2);
    EXPECT_EQ(file.GetInt("LevelAttemptsCount"), 1);
    EXPECT_EQ(file.GetInt("SessionAttemptsCount"), 1);
    EXPECT_EQ(file.GetInt("ChallengeLevelAttemptsCount"), 0);
}

}  // namespace
