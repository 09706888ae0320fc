/*
 * Tests scheduling, replacement, storage and delivery of local notifications against a wall clock
 * moved by hand. Services built one after another in a test share the fixture's data folder, which
 * is how a restart is played. Due times follow the wall clock, but delivery is looked for after an
 * engine step, so a test advances the clock first and then steps.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "sdk/notifications/LocalNotifications.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class LocalNotificationsTest : public ::testing::Test {
protected:
    // The folder and the clock are set here, before a test body builds its service.
    LocalNotificationsTest() : engine(clock) {
        engine::Application::SetDataDirectory(data.Path().string());
        wall = std::make_shared<engine::ManualWallClock>(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + 12h);
        engine::Platform::SetWallClock(wall);
    }
    ~LocalNotificationsTest() override {
        engine::Platform::Reset();
        engine::Application::Reset();
    }
    static sdk::LocalNotification Note(int id, std::string title) {
        sdk::LocalNotification n;
        n.id = id;
        n.title = std::move(title);
        return n;
    }

    // Members are destroyed in reverse order, so the engine goes before the clock it was given.
    testsupport::TempFolder data{"zesto-notifications"};
    engine::ManualClock clock;
    engine::Engine engine;
    std::shared_ptr<engine::ManualWallClock> wall;
};

TEST_F(LocalNotificationsTest, APendingIdIsReplacedAndCancelled) {
    sdk::LocalNotifications service;
    service.Schedule(Note(100, "first"), 20min);
    service.Schedule(Note(7, "other"), 5min);
    service.Schedule(Note(100, "second"), 30min);
    // Three calls leave two entries, because the second use of id 100 takes the place of the
    // first.
    ASSERT_EQ(service.Pending().size(), 2u);
    EXPECT_EQ(service.FindPending(100)->title, "second");
    EXPECT_EQ(service.FindPending(100)->due, wall->UtcNow() + 30min);
    service.Cancel(100);
    EXPECT_EQ(service.FindPending(100), nullptr);
    EXPECT_NE(service.FindPending(7), nullptr);
}

TEST_F(LocalNotificationsTest, PendingNotificationsSurviveARestartAndAreShownWhenDue) {
    {
        sdk::LocalNotifications service;
        service.Schedule(Note(100, "come back"), 20min);
    }
    sdk::LocalNotifications next;
    ASSERT_NE(next.FindPending(100), nullptr);
    EXPECT_EQ(next.FindPending(100)->title, "come back");
    // 19 of the 20 minutes is still too early; one more reaches the due time exactly, and that
    // already counts as due.
    wall->Advance(19min);
    engine.Step(0.02f);
    EXPECT_TRUE(next.Delivered().empty());
    wall->Advance(1min);
    engine.Step(0.02f);
    ASSERT_EQ(next.Delivered().size(), 1u);
    EXPECT_EQ(next.Delivered()[0].title, "come back");
    EXPECT_TRUE(next.Pending().empty());
    sdk::LocalNotifications after;
    EXPECT_TRUE(after.Pending().empty()) << "a shown notification is not shown again";
}

TEST_F(LocalNotificationsTest, ADamagedStoreIsMovedAsideAndNothingIsPending) {
    {
        sdk::LocalNotifications probe;
        testsupport::TempFolder::Write(probe.FilePath(), "[1,2");
    }
    // Capturing starts before the service is built, so that a message logged while it reads the
    // store is caught.
    engine::ScopedLogCapture log;
    sdk::LocalNotifications service;
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "damaged"));
    service.Schedule(Note(100, "fresh"), 1min);
    EXPECT_NE(service.FindPending(100), nullptr);
}

}  // namespace
