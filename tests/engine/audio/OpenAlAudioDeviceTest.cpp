// Sound through OpenAL: voices start, stop, end by themselves and are freed; without a device
// the back-end says so once and is not made. OpenAL Soft's null output plays in real time
// without sound hardware, so these run anywhere.
#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace engine;
using namespace engine::audio;

std::shared_ptr<const AudioClip> Tone(double seconds, int channels = 1) {
    const int rate = 22050;
    std::vector<int16_t> samples(size_t(seconds * rate) * size_t(channels), 1000);
    return std::make_shared<const AudioClip>("tone", channels, rate, std::move(samples));
}

// Each test runs in its own process, so the driver chosen here is the one OpenAL starts with.
std::unique_ptr<OpenAlAudioDevice> DeviceOnTheNullOutput() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return OpenAlAudioDevice::Create();
}

TEST(OpenAlAudioDeviceTest, VoicesPlayStopEndByThemselvesAndAreFreed) {
    auto device = DeviceOnTheNullOutput();
    if (!device) GTEST_SKIP() << "this OpenAL has no null output";
    AudioVoice music{1, "Music", Tone(5.0), 0.5f, 1.f, true};
    AudioVoice click{2, "Click", Tone(0.02), 1.f, 1.f, false};
    device->Play(music);
    device->Play(click);
    EXPECT_TRUE(device->IsPlaying(1));
    EXPECT_TRUE(device->IsPlaying(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device->IsPlaying(1)) << "a looping voice goes on";
    EXPECT_FALSE(device->IsPlaying(2)) << "a short clip ends by itself";

    device->Stop(1);
    EXPECT_FALSE(device->IsPlaying(1));
    device->Play(music);
    EXPECT_TRUE(device->IsPlaying(1)) << "a stopped source plays again";
    device->Release(1);
    EXPECT_FALSE(device->IsPlaying(1));
    device->Stop(99);  // unknown sources are ignored
    device->Release(99);
}

TEST(OpenAlAudioDeviceTest, ClipsOfManyChannelsAndOddSettingsStillPlay) {
    auto device = DeviceOnTheNullOutput();
    if (!device) GTEST_SKIP() << "this OpenAL has no null output";
    device->Play({3, "Surround", Tone(1.0, 6), 2.f, 0.f, false});  // folded to stereo; volume and pitch kept in range
    EXPECT_TRUE(device->IsPlaying(3));
    device->SetListener({false});
    device->SetParameters({3, "Surround", nullptr, 0.2f, 1.5f, true});
    EXPECT_TRUE(device->IsPlaying(3));
    device->Play({4, "Nothing", nullptr});
    EXPECT_FALSE(device->IsPlaying(4)) << "a voice without a clip plays nothing";
}

// Looks for a device through ALSA with a configuration that does not exist (no device on any
// machine, and a few lines of ALSA's and OpenAL's own about it), and exits 0 when none is made,
// our one warning says so and nothing else reached standard error; otherwise prints what was
// seen and exits 1.
[[noreturn]] void LookForADeviceWithoutADriver() {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent/asound.conf", 1);
    const int realErrors = dup(STDERR_FILENO);
    std::FILE* errors = std::tmpfile();
    dup2(fileno(errors), STDERR_FILENO);
    ScopedLogCapture log;
    const bool made = OpenAlAudioDevice::Create() != nullptr;
    std::fflush(stderr);
    std::rewind(errors);
    std::string foreign;
    char line[512];
    while (std::fgets(line, sizeof line, errors)) {
        if (line[0] != '[') foreign += line;  // our own lines start with their level
    }
    const size_t warnings = log->Count(LogLevel::Warning, "No audio device");
    if (!made && warnings == 1 && foreign.empty()) std::_Exit(0);
    const std::string report = std::string(made ? "a device was made" : "no device") + ", " +
                               std::to_string(warnings) + " warnings, on standard error:\n" + foreign;
    (void)!write(realErrors, report.data(), report.size());
    std::_Exit(1);
}

// OpenAL picks its driver once per process, so the case runs in a process started afresh (not
// a fork, which would inherit the choice): whatever ran before here cannot decide it.
TEST(OpenAlAudioDeviceTest, NoDeviceIsOneLoggedLineAndNoBackEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LookForADeviceWithoutADriver(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

// OpenAL keeps its driver tables until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libopenal\n"; }
