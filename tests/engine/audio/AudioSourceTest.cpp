/*
 * Checks audio clips and AudioSource against a NullAudioDevice, which records what it is asked to
 * do. Wav builds sound files in memory, the AudioScene fixture stores them in a temporary content
 * folder, and the tests drive sources through an Engine on a manual clock. Source calls turn into
 * device records and voices, so a test acts on the source, steps if time matters, then reads the
 * state or the records.
 */
#include "support/TempContentRoot.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/render/AudioListener.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace audiotest {
namespace {

using namespace engine;
using namespace engine::audio;

// Writes the lowest byte first, as WAV files need: 22050 is 0x5622, so four bytes come out as 22
// 56 00 00. Keep bytes at 4 or less, since a shift by 32 or more is undefined for a 32-bit value.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV of `frames` frames of a constant sample.
std::string Wav(int channels, int rate, int frames, int16_t sample = 1000) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file, so it is the other 36 header bytes
    // plus the data. Half.wav has 4000 * 2 = 8000 data bytes and stores 8036 here.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second, followed by bytes per frame; 22050 Hz stereo gives 88200 and 4.
    PutLe(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    // The cast keeps the two's complement bits of a negative sample: -123 becomes 0xff85 and is
    // written as 85 ff.
    for (int i = 0; i < frames * channels; ++i) PutLe(out, static_cast<uint16_t>(sample), 2);
    return out;
}

class AudioScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        content.Write("Resources/Sounds/Half.wav", Wav(1, 8000, 4000));  // 0.5 s
        content.Write("Resources/Sounds/Broken.wav", "RIFF....not a sound at all");
    }

    // Each call makes another "Speaker" object, which owns the source; the reference ends with
    // that object.
    AudioSource& Source(const std::string& clip = "Sounds/Half") {
        GameObject* go = scene.CreateGameObject("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->SetClipPath(clip);
        return *source;
    }

    testsupport::TempContentRoot content{"audio-content"};
    ScopedLogCapture log;
    ManualClock clock;
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
    // The engine refers to the clock and shares the device, so both are declared above it: members
    // are built in this order and destroyed in reverse.
    Engine engine{clock, Engine::Options{.audio = device}};
    Scene& scene = engine.CreateScene("audio");
};

TEST_F(AudioScene, ClipsDecodeFromWavAndBadFilesReportOnce) {
    const auto stereo = AudioClip::Decode("Stereo", Wav(2, 22050, 2205, -123));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->Frequency(), 22050);
    EXPECT_EQ(stereo->SampleFrames(), 2205);
    EXPECT_NEAR(stereo->Length(), 0.1, 1e-9);
    // Samples are interleaved, so index 3 is the second channel of the second frame.
    EXPECT_EQ(stereo->Samples().at(3), -123);

    const auto half = AudioClip::LoadResource("Sounds/Half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(AudioClip::LoadResource("Sounds/Half"), half) << "one decode per path";
    EXPECT_EQ(half->Name(), "Sounds/Half");

    struct Bad { const char* path; const char* error; };
    for (const Bad& bad : {Bad{"Sounds/Broken", "could not be decoded"}, Bad{"Sounds/Missing", "not found"}}) {
        SCOPED_TRACE(bad.path);
        // Clearing first limits the count to this path. Two failed loads must leave one error, so
        // the failure has to be remembered as well.
        log->Clear();
        EXPECT_EQ(AudioClip::LoadResource(bad.path), nullptr);
        EXPECT_EQ(AudioClip::LoadResource(bad.path), nullptr);
        EXPECT_EQ(log->Count(LogLevel::Error, bad.error), 1u);
    }
    // A well-formed header with no frames after it still gives no clip.
    EXPECT_EQ(AudioClip::Decode("Empty", Wav(1, 8000, 0)), nullptr);
}

TEST_F(AudioScene, AClipEndsAfterItsLengthOverPitchUnlessItLoops) {
    // A 0.5 s clip, stepped in frames of 0.05 s: 0.45 s in it plays, 0.55 s in it has ended; at
    // pitch 2 it lasts 0.25 s.
    struct Run { float pitch; bool loop; int frames; bool playing; };
    // No case ends exactly on the clip's end, where rounding could tip the result. The looping one
    // runs 40 * 0.05 = 2 s, four times the clip's length.
    for (const Run run : {Run{1.f, false, 9, true}, Run{1.f, false, 11, false}, Run{2.f, false, 4, true},
                          Run{2.f, false, 6, false}, Run{1.f, true, 40, true}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << run.pitch << " loop " << run.loop << " frames " << run.frames);
        AudioSource& source = Source();
        source.SetPitch(run.pitch);
        source.SetLoop(run.loop);
        // One step first makes Play start at a time other than zero, so the end has to be counted
        // from the start of the voice.
        engine.Step(0.05f);
        source.Play();
        engine.Steps(run.frames, 0.05f);
        EXPECT_EQ(source.IsPlaying(), run.playing);
        Lifecycle::DestroyImmediate(source.GetGameObject());
    }
}

TEST_F(AudioScene, TheDeviceRecordsPlaysStopsAndChangesWithTheirSettings) {
    AudioSource& source = Source();
    engine.Step(0.1f);
    source.SetVolume(0.5f);
    source.SetPitch(1.5f);
    source.Play();
    source.SetPitch(0.8f);
    source.Play();  // again: the first voice stops, a new one starts
    source.Stop();
    source.Stop();  // a stopped source asks nothing more

    const auto& records = device->Records();
    ASSERT_EQ(records.size(), 5u);
    // Settings made before the first Play record nothing of their own. After that, the pitch set
    // while playing is the Change, the second Play gives a Stop and a Play, and only the first
    // Stop call adds a record, which makes five.
    const AudioAction expected[] = {AudioAction::Play, AudioAction::Change, AudioAction::Stop, AudioAction::Play,
                                    AudioAction::Stop};
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].action, expected[i]);
        EXPECT_EQ(records[i].clip, "Sounds/Half");
        EXPECT_EQ(records[i].sourceName, "Speaker");
        EXPECT_FLOAT_EQ(records[i].volume, 0.5f);
        EXPECT_NEAR(records[i].time, 0.1, 1e-6);
    }
    EXPECT_FLOAT_EQ(records[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(records[3].pitch, 0.8f);
    EXPECT_EQ(device->OpenVoices(), 0u);
}

TEST_F(AudioScene, PitchStaysAboveZeroAndVolumeWithinOne) {
    AudioSource& source = Source();
    struct Case { float asked; float pitch; };
    // A clip's playing time is its length divided by the pitch, so zero and negative values are
    // raised to kMinPitch. NaN has no nearest bound and becomes 1.
    for (const Case c : {Case{0.f, AudioSource::kMinPitch}, Case{-2.f, AudioSource::kMinPitch}, Case{9.f, AudioSource::kMaxPitch},
                         Case{std::numeric_limits<float>::quiet_NaN(), 1.f}, Case{1.25f, 1.25f}}) {
        SCOPED_TRACE(c.asked);
        source.SetPitch(c.asked);
        EXPECT_FLOAT_EQ(source.Pitch(), c.pitch);
        EXPECT_GT(source.Pitch(), 0.f);
    }
    source.SetVolume(-1.f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.f);
    source.SetVolume(4.f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.f);
}

TEST_F(AudioScene, DisabledOrDestroyedSourcesStopAndSourcesWithoutAClipStaySilent) {
    AudioSource& disabled = Source();
    disabled.Play();
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.IsPlaying());
    disabled.Play();
    EXPECT_FALSE(disabled.IsPlaying()) << "a disabled source does not play";

    AudioSource& destroyed = Source();
    destroyed.Play();
    Lifecycle::Destroy(destroyed.GetGameObject());
    // The step lets the destruction take effect before the open voices are counted below.
    engine.Step(0.02f);

    AudioSource& broken = Source("Sounds/Broken");
    broken.Play();
    EXPECT_FALSE(broken.IsPlaying());
    AudioSource& none = Source("");
    none.Play();
    EXPECT_FALSE(none.IsPlaying());

    // The two plays are the first one on the disabled source and the one on the destroyed source.
    // The calls on a disabled source, a broken clip and an empty path do not reach the device.
    EXPECT_EQ(device->Plays().size(), 2u);
    EXPECT_EQ(device->OpenVoices(), 0u);
}

TEST_F(AudioScene, PlaysAreHeardOnlyWhileAListenerIsEnabled) {
    AudioSource& source = Source();
    source.Play();
    GameObject* camera = scene.CreateGameObject("Camera");
    auto* listener = camera->AddComponent<AudioListener>();
    source.Play();
    listener->SetEnabled(false);
    source.Play();
    // Read after all three plays: whether a play was heard is settled when it starts, so the
    // listener added later does not change the first entry.
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FALSE(plays[0].heard);
    EXPECT_TRUE(plays[1].heard);
    EXPECT_FALSE(plays[2].heard);
}

TEST_F(AudioScene, TemplatesCarryTheSourceSettingsAndPlayOnAwakeStartsIt) {
    content.Write("Resources/Speakers/Loud.prefab", R"({
      "name": "Loud",
      "components": [{"type": "AudioSource", "fields": {"clip": "Sounds/Half", "volume": 0.25, "pitch": -1,
                                                        "loop": true, "playOnAwake": true}}]})");
    // No step follows, so Instantiate itself must start the sound. The pitch of -1 shows that
    // template values are held to the same range as SetPitch.
    GameObject* go = Instantiate("Speakers/Loud");
    ASSERT_NE(go, nullptr);
    auto* source = go->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(source->Pitch(), AudioSource::kMinPitch);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "Sounds/Half");
}

TEST(NullAudioDeviceRecord, KeepsTheNewestEntriesWithinItsCapacity) {
    ManualClock clock;
    auto device = std::make_shared<NullAudioDevice>(3);
    Engine engine{clock, Engine::Options{.audio = device}};
    auto clip = std::make_shared<const AudioClip>("Beep", 1, 8000, std::vector<int16_t>(80, 0));
    // Sources 1 to 5 play into room for three entries, so 1 and 2 are dropped and 3 is the oldest
    // left.
    for (int i = 0; i < 5; ++i) {
        AudioVoice voice;
        voice.source = static_cast<SourceId>(i + 1);
        voice.clip = clip;
        device->Play(voice);
    }
    ASSERT_EQ(device->Records().size(), 3u);
    EXPECT_EQ(device->Records().front().source, 3u);
    EXPECT_EQ(device->Dropped(), 2u);
}

}  // namespace
}  // namespace audiotest
