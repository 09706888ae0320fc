/*
 * Checks what the game asks of its platform: wall time, opening URLs, data folders, application
 * and screen settings, and device ids. The static calls go to state or services shared by the
 * whole process, so tests install a manual clock, a recorder or a fake, and the fixture resets the
 * platform after each test. The system implementations are run for real, with environment
 * variables such as TZ and PATH changed for one scope to steer them.
 */
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeDeviceInfo.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemDeviceInfo.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemUrlOpener.h"
#include "engine/platform/SystemWallClock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <regex>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::TempFolder;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The value is copied by setenv, so the c_str
    // of a temporary is enough, but name is kept as a pointer and has to outlive this object, as a
    // string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because the text getenv points to may change with the setenv below. If the
        // variable was not set, old_ stays empty and the destructor removes it again instead of
        // leaving an empty value.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
        // Makes the C library read TZ again, so the change holds for the local times asked for
        // next; the destructor does the same for the old value.
        tzset();
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
        tzset();
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PlatformServicesTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::Reset(); }
};

TEST_F(PlatformServicesTest, ManualWallClockGivesLocalTimeAsUtcPlusOffset) {
    auto clock = std::make_shared<ManualWallClock>();
    Platform::SetWallClock(clock);
    const auto start = std::chrono::sys_days(std::chrono::year{2024} / 1 / 1);
    EXPECT_EQ(Platform::WallClock().UtcNow(), start);

    // The offset of -5 h is -300 minutes. 26 h after the start it is 02:00 UTC on 2 January, and
    // local time is start + 26 h - 5 h = start + 21 h, still 21:00 on 1 January.
    clock->SetUtcOffset(-5h);
    clock->Advance(26h);
    const LocalDateTime local = Platform::WallClock().LocalNow();
    EXPECT_EQ(local.utcOffset, std::chrono::minutes(-300));
    EXPECT_EQ(local.time, start + 21h);
}

TEST_F(PlatformServicesTest, SystemWallClockReadsTheTimeZone) {
    // POSIX zone strings count hours west of UTC, the reverse of utcOffset: ZST-3 lies three hours
    // ahead and gives +180, NST+3:30 lies behind and gives -210. The half hour shows that the
    // offset is not rounded to whole hours.
    const struct {
        const char* tz;
        int offsetMinutes;
    } cases[] = {{"UTC0", 0}, {"ZST-3", 180}, {"NST+3:30", -210}};
    for (const auto& c : cases) {
        ScopedEnv tz("TZ", c.tz);
        SystemWallClock clock;
        const auto utc = clock.UtcNow();
        const LocalDateTime local = clock.LocalNow();
        EXPECT_EQ(local.utcOffset.count(), c.offsetMinutes) << c.tz;
        // Taking the offset off the local time has to lead back to UTC. The two times are read one
        // after the other, so they may differ by a moment.
        EXPECT_LT(std::chrono::abs(local.time - local.utcOffset - utc), 2s) << c.tz;
    }
}

TEST_F(PlatformServicesTest, OnlyWebAndMailUrlsAreAllowed) {
    // The scheme is matched without regard to case, something has to follow it, and a space or a
    // new line anywhere refuses the URL.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://play.example.com/store?id=com.vantreo.zestorun", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan", false},
        {"example.com", false},
        {"https:", false},
        {"https://", false},
        {"mailto:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IUrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(PlatformServicesTest, OpenUrlHandsOnAllowedUrlsAndRefusesOthers) {
    auto recorder = std::make_shared<RecordingUrlOpener>();
    Platform::SetUrlOpener(recorder);
    ScopedLogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // The refused URL must not reach the opener at all, so the recorder holds only the first one.
    EXPECT_EQ(recorder->Urls(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "file:///etc/passwd"));
}

// A stand-in xdg-open on PATH records its arguments, so the real opener can be checked
// without starting a browser.
TEST_F(PlatformServicesTest, SystemUrlOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
    TempFolder folder;
    const std::string record = folder.File("args.txt");
    const std::string script = folder.File("xdg-open");
    // The script records how many arguments it got and the first of them. It writes to a .tmp file
    // and renames it, so the wait below cannot find a record that is only half written.
    TempFolder::Write(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + record + ".tmp && mv " + record +
                                  ".tmp " + record + "\n");
    chmod(script.c_str(), 0755);
    // The folder with the script comes first, so it is found before an installed xdg-open; the
    // system folders stay on PATH because the script needs mv.
    ScopedEnv path("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str());

    // A shell would split this at the & and ; signs and run what stands in $( ) and backquotes.
    // ${IFS} takes the place of the space, since a URL with a space is refused before it gets that
    // far. The file pwned can appear only if a shell has read the URL.
    const std::string url = "https://example.com/?a=1&b=$(touch${IFS}" + folder.File("pwned") + ");x='y'&c=`id`";
    SystemUrlOpener opener;
    ASSERT_TRUE(opener.Open(url));
    // The script runs as a separate process and may still be at work when Open returns, so this
    // waits for up to 200 * 10 ms = 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(TempFolder::Read(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));

    ScopedLogCapture log;
    EXPECT_FALSE(opener.Open("ftp://example.com/file"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "ftp://example.com/file"));
}

TEST_F(PlatformServicesTest, SystemUrlOpenerReportsAMissingOpener) {
    TempFolder folder;
    // PATH holds nothing but an empty folder, so no xdg-open can be found, even on a machine that
    // has one.
    ScopedEnv path("PATH", folder.Path().c_str());
    ScopedLogCapture log;
    SystemUrlOpener opener;
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "xdg-open"));
}

TEST_F(PlatformServicesTest, DataFoldersFollowTheDataDirectoryAndAreCreatedOnDemand) {
    TempFolder folder;
    {
        ScopedEnv xdg("XDG_DATA_HOME", folder.Path().c_str());
        EXPECT_EQ(Application::DataDirectory(), folder.File("zesto-run"));
    }
    // Lets the directory be worked out afresh from the environment set in the next scope.
    Application::Reset();
    {
        // Without XDG_DATA_HOME the folder falls back to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", folder.Path().c_str());
        EXPECT_EQ(Application::DataDirectory(), folder.File(".local/share/zesto-run"));
    }

    const std::string dataDir = folder.File("run-1/data");
    // Neither run-1 nor data exists yet; asking for the path has to create both levels.
    Application::SetDataDirectory(dataDir);
    EXPECT_EQ(Application::PersistentDataPath(), dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    const std::string cache = Application::TemporaryCachePath();
    EXPECT_EQ(cache, dataDir + "/cache");
    EXPECT_TRUE(std::filesystem::is_directory(cache));

    // A folder cannot be created below a plain file, whatever the user's rights. The path is asked
    // for twice to show that the second failure adds no second error.
    TempFolder::Write(folder.File("blocker"), "x");
    Application::SetDataDirectory(folder.File("blocker") + "/data");
    ScopedLogCapture log;
    Application::PersistentDataPath();
    Application::PersistentDataPath();
    EXPECT_EQ(log->Count(LogLevel::Error, "blocker"), 1u) << "a folder that cannot be made is reported once";
}

TEST_F(PlatformServicesTest, ApplicationSettingsHaveGameDefaultsAndReset) {
    EXPECT_EQ(Application::Identifier(), "com.vantreo.zestorun");
    EXPECT_EQ(Application::ProductName(), "Zesto Run!");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalArea);
    EXPECT_EQ(SystemInfo::AndroidApiLevel(), 0);

    // Moves the settings away from their defaults, so that the reset further down has something to
    // put back.
    Application::SetIdentifier("com.vantreo.other");
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    SystemInfo::SetAndroidApiLevel(33);
    Screen::SetResolution(1920, 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(SystemInfo::AndroidApiLevel(), 33);
    EXPECT_EQ(Screen::Width(), 1920);

    ScopedLogCapture log;
    // One zero side is enough to refuse the whole resolution, and the earlier 1920 stays.
    Screen::SetResolution(0, 1080);
    EXPECT_EQ(Screen::Width(), 1920) << "a zero-sized screen is refused";
    EXPECT_TRUE(log->Contains(LogLevel::Error, "0x1080"));

    Platform::Reset();
    EXPECT_EQ(Application::Identifier(), "com.vantreo.zestorun");
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalArea);
    EXPECT_EQ(SystemInfo::AndroidApiLevel(), 0);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(PlatformServicesTest, DeviceIdsAreStableDistinctAndShaped) {
    // Two separate objects must give the same ids, so an id cannot be something each object makes
    // up for itself.
    SystemDeviceInfo a;
    SystemDeviceInfo b;
    EXPECT_EQ(a.DeviceUniqueIdentifier(), b.DeviceUniqueIdentifier());
    EXPECT_EQ(a.AdvertisingIdentifier(), b.AdvertisingIdentifier());
    EXPECT_TRUE(std::regex_match(a.DeviceUniqueIdentifier(), std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(a.AdvertisingIdentifier(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    // Compares the eight digits before the first dash. The whole strings would differ by their
    // dashes alone, even if both ids were made from the same digits.
    EXPECT_NE(a.DeviceUniqueIdentifier().substr(0, 8), a.AdvertisingIdentifier().substr(0, 8));
    EXPECT_FALSE(a.OperatingSystem().empty());
    EXPECT_FALSE(a.DeviceModel().empty());

    auto fake = std::make_shared<FakeDeviceInfo>();
    fake->deviceModel = "Pixel Test";
    Platform::SetDeviceInfo(fake);
    EXPECT_EQ(SystemInfo::DeviceModel(), "Pixel Test");
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), fake->deviceUniqueIdentifier);
}

}  // namespace
}  // namespace engine
