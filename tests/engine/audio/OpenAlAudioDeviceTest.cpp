// Sound through OpenAL: voices start, stop, end by themselves and are freed; without a device
// the back-end says so once and is not made. OpenAL Soft's null output plays in real time
// without sound hardware, so these run anywhere.
#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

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

TEST(OpenAlAudioDeviceTest, NoDeviceIsOneLoggedLineAndNoBackEnd) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ScopedLogCapture log;
    EXPECT_EQ(OpenAlAudioDevice::Create(), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Warning, "No audio device"), 1u);
}

}  // namespace

// OpenAL keeps its driver tables until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libopenal\n"; }
