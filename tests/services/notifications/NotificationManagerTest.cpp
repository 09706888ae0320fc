/*
 * Checks when level events schedule, replace or cancel the player's reminder. The fixture builds a
 * scene with the reminder manager, sets the wall clock by hand and raises the static level events;
 * the result is read back from the notification service under one fixed id. The scene has to be
 * built before an event is raised, and the clock set before the event whose time matters.
 */
#include "game_data/StatisticsSceneFixture.h"

#include "engine/platform/Application.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/NotificationManager.h"
#include "support/TempFolder.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The game-data scene with a reminder manager over its own notification service.
class NotificationsScene : public gamedatatest::GameDataScene {
protected:
    NotificationsScene() {
        engine::Application::SetDataDirectory(data.Path().string());
        notifications = std::make_shared<sdk::LocalNotifications>();
        // With a zero offset local time equals UTC, so the hours given to At are also the player's
        // local hours. The start at 15:00 lies inside the reminder window.
        wallClock->SetUtcOffset(0min);
        At(15h);
    }
    ~NotificationsScene() override { engine::Application::Reset(); }

    void At(std::chrono::minutes timeOfDay) { wallClock->SetUtcNow(std::chrono::sys_days(std::chrono::year(2024) / 3 / 14) + timeOfDay); }
    void Build() {
        BuildScene([this](engine::GameObject& root) {
            reminders = root.AddComponent<NotificationManager>();
            reminders->SetNotifications(notifications);
        });
        Frame();
    }
    void CreateLevel() { LevelManager::OnLevelCreated.Raise({}); }
    void CompleteLevel() { LevelManager::OnLevelCompleted.Raise(LevelType::Game); }
    // Null when no reminder is waiting. The tests ask again after each event instead of keeping
    // the pointer across a reschedule.
    const sdk::LocalNotification* Pending() const { return notifications->FindPending(100); }

    testsupport::TempFolder data{"zesto-reminders"};
    std::shared_ptr<sdk::LocalNotifications> notifications;
    NotificationManager* reminders = nullptr;
};

TEST_F(NotificationsScene, TheWindowLeavesOutElevenAndNineThemselves) {
    Build();
    struct Case {
        std::chrono::minutes at;
        bool inside;
    };
    // Both ends are excluded: 11:00 and 21:00 are outside, while 11:01 and 20:59 are inside.
    for (const Case& c : {Case{10h + 59min, false}, Case{11h, false}, Case{11h + 1min, true}, Case{15h, true},
                          Case{20h + 59min, true}, Case{21h, false}, Case{23h, false}}) {
        At(c.at);
        EXPECT_EQ(reminders->IsInsideWindow(), c.inside) << c.at.count() << " minutes after midnight";
    }
}

TEST_F(NotificationsScene, TheFirstLevelSchedulesTheStartReminderAndTheNextOneReplacesIt) {
    Build();
    CreateLevel();
    ASSERT_NE(Pending(), nullptr);
    EXPECT_EQ(Pending()->title, reminders->StartTitle());
    EXPECT_EQ(Pending()->due, wallClock->UtcNow() + 20min);
    EXPECT_EQ(Pending()->channel, "default");
    EXPECT_TRUE(Pending()->sound && Pending()->vibrate && Pending()->lights);

    wallClock->Advance(5min);
    CreateLevel();
    EXPECT_EQ(notifications->Pending().size(), 1u) << "one reminder at most";
    // The delay counts from the latest event: the first reminder was due at 15:20, and the level
    // created at 15:05 moves it to 15:25.
    EXPECT_EQ(Pending()->due, wallClock->UtcNow() + 20min);
}

TEST_F(NotificationsScene, ACompletedLevelNamesTheLevelThePlayerIsOn) {
    Build();
    auto* stats = StatisticsManager::Instance();
    ASSERT_NE(stats, nullptr);
    stats->SetLastCompletedLevel(4);
    stats->SetSessionId(9);
    // Build has already run a frame, so Start is called again to pick up the session id set since
    // then.
    reminders->Start();
    EXPECT_EQ(reminders->NotificationNumber(), 2);
    CompleteLevel();
    ASSERT_NE(Pending(), nullptr);
    // The last completed level is 4, so the text names 5, the one now being played.
    EXPECT_EQ(Pending()->title, "Quitting after level 5? \U0001F525");
    EXPECT_NE(Pending()->text.find("Dont drop the ball!"), std::string::npos);
}

TEST_F(NotificationsScene, ACompletionOutsideTheWindowCancelsThePendingReminder) {
    Build();
    CreateLevel();
    ASSERT_NE(Pending(), nullptr);
    At(10h + 59min);
    CompleteLevel();
    EXPECT_EQ(Pending(), nullptr);
    At(21h);
    CreateLevel();
    EXPECT_EQ(Pending(), nullptr) << "nothing is scheduled outside the window";
}

TEST_F(NotificationsScene, NoStartReminderOnceALevelIsCompleted) {
    Build();
    // One completed level is enough to stop the start reminder, even at 15:00 inside the window.
    StatisticsManager::Instance()->SetLastCompletedLevel(1);
    CreateLevel();
    EXPECT_EQ(Pending(), nullptr);
}

TEST_F(NotificationsScene, AfterItsSceneIsGoneNoLevelEventReachesIt) {
    Build();
    DestroyScene();
    Frame();
    // The level events are static and outlive the scene, so a subscription left behind would call
    // into a destroyed component. At 15:00 with no level completed, a manager still listening
    // would have scheduled a reminder.
    CreateLevel();
    CompleteLevel();
    EXPECT_EQ(notifications->ScheduleCalls(), 0);
}

}  // namespace
