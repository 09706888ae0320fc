// The shipped game started as a player starts it: the engine tells it the application runs once
// at start-up, so the player's first pause of more than two minutes ends the play session, and
// the start-up resume alone never does.
#include "ShippedGame.h"

#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "game_data/statistics/StatisticsManager.h"

#include <chrono>
#include <memory>
#include <vector>

namespace {
using namespace std::chrono_literals;

TEST(StartUpResumeTest, TheFirstLongPauseAfterStartUpEndsThePlaySession) {
    struct Case {
        std::chrono::seconds pause;
        bool endsSession;
    } cases[] = {{0s, false}, {100s, false}, {121s, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause.count());
        auto wallClock = std::make_shared<engine::ManualWallClock>(
            std::chrono::system_clock::time_point(std::chrono::seconds(1803981600)));
        e2etest::ShippedGame game;
        engine::Platform::SetWallClock(wallClock);
        std::vector<bool> resumes;
        auto heard = StatisticsManager::OnApplicationPaused.Subscribe([&](bool paused) { resumes.push_back(paused); });
        game.StartGame();
        ASSERT_TRUE(game.WaitForMenu());
        StatisticsManager* statistics = StatisticsManager::Instance();
        ASSERT_NE(statistics, nullptr);
        EXPECT_EQ(resumes, (std::vector<bool>{false})) << "the start-up resume, once";
        const int session = statistics->SessionId();
        wallClock->Advance(30s);
        if (c.pause > 0s) {
            engine::Engine::Current()->SetApplicationPaused(true);
            wallClock->Advance(c.pause);
            engine::Engine::Current()->SetApplicationPaused(false);
        }
        game.Step(2);
        EXPECT_EQ(statistics->SessionId(), c.endsSession ? session + 1 : session);
    }
}

}  // namespace
