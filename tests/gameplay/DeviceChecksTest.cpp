/*
 * Covers two checks that depend on the device: whether its Android version counts as weak, and
 * whether game time stops while the application has no focus. The parsing cases pass descriptions
 * straight to the static functions. The check of the running device keeps its first answer, so a
 * fake device has to be installed before anything asks. The focus test needs a scene with frames
 * running.
 */
#include "GameplayFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/FakeDeviceInfo.h"
#include "engine/platform/Platform.h"
#include "gameplay/BackgroundSuspender.h"
#include "gameplay/IsDeviceWeakChecker.h"

#include <optional>
#include <string>

namespace {

TEST(IsDeviceWeakCheckerTest, ReadsTheApiLevelOfAndroidDescriptionsOnly) {
    struct Case {
        const char* description;
        // No value means that no level could be read, and such a device is not treated as weak.
        std::optional<int> level;
        bool weak;
    };
    // The limit lies between 26, which is weak, and 27, which is not. The number is read to its
    // last digit: API-100 gives 100, where stopping at 10 would make the device weak.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)", 27, false},
        {"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", 26, true},
        {"Android OS 11 / API-30 (RP1A.200720.012/G981BXXU5CTKG)", 30, false},
        {"Android OS 4.4.2 / API-19 (KOT49H/A536)", 19, true},
        {"Android OS 7.0 / API- 24 (NRD90M)", 24, true},  // blanks around the digits
        {"Android OS 14 / API-34", 34, false},             // the description may end after the level
        {"Android OS 99 / API-100 (X)", 100, false},
        {"Android OS 14 / API-", std::nullopt, false},
        {"Android OS 14 / API-x1 (X)", std::nullopt, false},
        {"Android OS 14 without a level", std::nullopt, false},
        {"Linux 6.1.0-26-amd64 (Debian GNU/Linux 12 (bookworm))", std::nullopt, false},
        {"Linux 5.4.0-26 (Ubuntu 20.04)", std::nullopt, false},  // a kernel build number is no API level
        {"Mac OS X 14.2.1", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const std::optional<int> level = IsDeviceWeakChecker::ReadAndroidApiLevel(c.description);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(IsDeviceWeakChecker::IsWeakLevel(level), c.weak);
    }
}

// Nothing else in this program asks the checker, so this test is its first use.
TEST(IsDeviceWeakCheckerTest, ChecksOnceAtTheFirstUseAndLogsTheLevel) {
    auto device = std::make_shared<engine::FakeDeviceInfo>();
    device->operatingSystem = "Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)";
    engine::Platform::SetDeviceInfo(device);
    engine::ScopedLogCapture log;

    EXPECT_TRUE(IsDeviceWeakChecker::IsDeviceWeak());
    EXPECT_EQ(IsDeviceWeakChecker::AndroidAPILevel(), 26);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Android API level - 26"));

    // Changes the device already installed. Level 30 would not be weak, so the unchanged answers
    // and the single log line show that the description is not read again.
    device->operatingSystem = "Android OS 11 / API-30 (RP1A.200720.012)";
    EXPECT_TRUE(IsDeviceWeakChecker::IsDeviceWeak());
    EXPECT_EQ(IsDeviceWeakChecker::AndroidAPILevel(), 26);
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Android API level"), 1u);
    engine::Platform::Reset();
}

class BackgroundSuspenderTest : public gameplaytest::GameplayScene {};

TEST_F(BackgroundSuspenderTest, GameTimeStandsStillWithoutFocus) {
    scene->CreateGameObject("Suspender")->AddComponent<BackgroundSuspender>();
    Frame();
    const double before = engine::Time::TimeSinceLevelStart();

    // The engine keeps running frames for a second, but with a time scale of 0 they must add
    // nothing to the level time.
    engine.SetApplicationFocused(false);
    Run(1.f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceLevelStart(), before);

    engine.SetApplicationFocused(true);
    Run(1.f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    // Two seconds of frames have run since before was taken, but only the focused one counts, so
    // the difference is 1 and not 2.
    EXPECT_NEAR(engine::Time::TimeSinceLevelStart() - before, 1.0, 1e-4);
}

}  // namespace
