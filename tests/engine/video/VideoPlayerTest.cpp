/*
 * Tests video decoding at two levels, with short clips from the content folder. The decoder tests
 * open files directly and pull frames into a render target until the stream ends or fails. The
 * player tests drive a VideoPlayer through engine steps of fixed length and observe it through its
 * events, its state and the pixels and revision of its target. Prepare and Play report nothing
 * inside the call, so a test has to step the engine before it checks for a result.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/video/IVideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoRenderTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::video::IVideoDecoder;
using engine::video::VideoPlayer;
using engine::video::VideoRenderTarget;

std::string Video(const std::string& name) { return std::string(ZESTO_CONTENT_DIR) + "/Resources/CrossPromo/Videos/" + name; }

// The colour channels of a pixel, each within `tolerance` of the expected one (video is lossy).
::testing::AssertionResult Near(uint32_t rgba, uint32_t expected, int tolerance = 40) {
    // The shifts pick the top three bytes; the lowest byte, alpha, is not compared. Each channel
    // is judged alone, so a difference of 40 passes and 41 fails.
    for (int shift : {24, 16, 8}) {
        // The bytes become signed ints because an unsigned difference would wrap when the actual
        // value is the smaller one.
        const int a = static_cast<int>((rgba >> shift) & 0xff), b = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - b) > tolerance) {
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << rgba << " is not near 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(VideoDecoderTest, DecodesEveryFrameOfEachTestVideoScaledIntoTheTarget) {
    struct Case {
        std::string file;
        int width, height, audioTracks, minFrames;
        // Checked to within 0.15 s, so 1.5 accepts about 1.35 to 1.65.
        double duration;
    };
    const std::vector<Case> cases = {
        {"red_1s.mp4", 32, 32, 0, 10, 1.0},
        {"blue_yellow_2s.mp4", 64, 48, 1, 20, 2.0},
        {"testsrc_1500ms.webm", 48, 48, 0, 15, 1.5},
    };
    for (const auto& k : cases) {
        auto decoder = IVideoDecoder::Create();
        std::string error;
        ASSERT_TRUE(decoder->Open(Video(k.file), error)) << error;
        EXPECT_EQ(decoder->Width(), k.width) << k.file;
        EXPECT_EQ(decoder->Height(), k.height) << k.file;
        EXPECT_EQ(decoder->AudioTrackCount(), k.audioTracks) << k.file;
        EXPECT_NEAR(decoder->Duration(), k.duration, 0.15) << k.file;
        // Smaller than each of the clips, so every frame has to be scaled down to fit.
        VideoRenderTarget target(16, 16);
        int frames = 0;
        // Starts below zero so that a first frame at time 0 still counts as later than the last
        // one.
        double time = 0.0, last = -1.0;
        while (decoder->NextFrame(target, time, error) == IVideoDecoder::Step::Frame) {
            EXPECT_GT(time, last) << k.file;
            last = time;
            ++frames;
        }
        // The loop ends on the end of the stream and on an error alike; the empty message tells
        // the two apart.
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_GE(frames, k.minFrames) << k.file;
        // The target is new for each clip, so its revision must equal the number of frames: one
        // change per decoded frame.
        EXPECT_EQ(target.Revision(), static_cast<uint64_t>(frames));
    }
}

TEST(VideoDecoderTest, FilesThatAreNotVideosAreRefusedWithTheReason) {
    // The last path is the content folder itself, which exists but is a directory.
    for (const std::string path : {Video("not_a_video.mp4"), Video("missing.mp4"), std::string(ZESTO_CONTENT_DIR)}) {
        auto decoder = IVideoDecoder::Create();
        std::string error;
        EXPECT_FALSE(decoder->Open(path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        VideoRenderTarget target(4, 4);
        double time = 0;
        // Asking for a frame after a failed open must give an error step too.
        EXPECT_EQ(decoder->NextFrame(target, time, error), IVideoDecoder::Step::Error);
    }
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // The engine takes the clock, which is declared before it and so is already built. The
    // handlers capture this and write to the members below.
    VideoPlayerTest() : engine(clock) {
        player = engine.CreateScene("video").CreateGameObject("Banner")->AddComponent<VideoPlayer>();
        target = std::make_shared<VideoRenderTarget>(512, 512);
        player->SetTargetTexture(target);
        errors = player->errorReceived.Subscribe([this](VideoPlayer*, const std::string& m) { messages.push_back(m); });
        prepared = player->prepareCompleted.Subscribe([this](VideoPlayer*) { ++preparedCount; });
        loops = player->loopPointReached.Subscribe([this](VideoPlayer*) { ++loopCount; });
    }
    engine::ManualClock clock;
    engine::Engine engine;
    VideoPlayer* player = nullptr;
    std::shared_ptr<VideoRenderTarget> target;
    std::vector<std::string> messages;
    int preparedCount = 0;
    int loopCount = 0;
    // Declared after the counters and messages that the handlers write to, so they are destroyed
    // before them.
    engine::Subscription errors, prepared, loops;
};

TEST_F(VideoPlayerTest, PreparingReportsAFrameLaterAndShowsTheFirstFrame) {
    player->SetUrl(Video("blue_yellow_2s.mp4"));
    player->Prepare();
    EXPECT_EQ(preparedCount, 0) << "never inside the call";
    engine.Step(0.02f);
    ASSERT_EQ(preparedCount, 1) << (messages.empty() ? "" : messages[0]);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->AudioTrackCount(), 1);
    EXPECT_TRUE(Near(target->PixelAt(256, 256), 0x0000ffff)) << "blue";
    // The count is taken after preparing, which has already drawn the first frame. The 20 steps of
    // 0.1 s then last as long as the whole clip, so a player that had started by itself would show
    // more frames.
    const uint64_t shown = player->FramesShown();
    engine.Steps(20, 0.1f);
    EXPECT_EQ(player->FramesShown(), shown) << "prepared, not playing";
}

TEST_F(VideoPlayerTest, PlaysByFrameTimePausesSeeksAndStops) {
    player->SetUrl(Video("blue_yellow_2s.mp4"));
    // The track is switched off before the clip is prepared, and the setting already reads back as
    // off.
    player->EnableAudioTrack(0, false);
    EXPECT_FALSE(player->IsAudioTrackEnabled(0));
    // Play without a prior Prepare prepares the clip itself during the next step.
    player->Play();
    engine.Step(0.02f);
    ASSERT_TRUE(player->IsPrepared());
    engine.Steps(12, 0.1f);  // 1.2 s in: the yellow second
    EXPECT_TRUE(Near(target->PixelAt(10, 10), 0xffff00ff)) << "yellow";
    player->Pause();
    const uint64_t paused = player->FramesShown();
    engine.Steps(5, 0.1f);
    EXPECT_EQ(player->FramesShown(), paused);

    // No engine step follows either seek: setting the time on a paused player must redraw the
    // target within the call. The clip is blue at 0 and yellow at 1.5 s.
    player->SetTime(0.0);
    EXPECT_TRUE(Near(target->PixelAt(10, 10), 0x0000ffff)) << "back to blue at once";
    player->SetTime(1.5);
    EXPECT_TRUE(Near(target->PixelAt(10, 10), 0xffff00ff));

    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Time(), 0.0);
    player->Play();
    engine.Step(0.02f);
    // The first Play made the count 1; Stop dropped the prepared state, so this Play has to raise
    // it to 2.
    EXPECT_EQ(preparedCount, 2) << "a stopped player prepares again";
}

TEST_F(VideoPlayerTest, TheEndStopsOrLoops) {
    player->SetUrl(Video("red_1s.mp4"));
    player->Play();
    // 15 steps of 0.1 s run past the end of the one second clip. The loop point is reported once
    // even though looping is off, and playing then stops.
    engine.Steps(15, 0.1f);
    EXPECT_EQ(loopCount, 1);
    EXPECT_FALSE(player->IsPlaying());

    player->SetIsLooping(true);
    player->SetTime(0.0);
    player->Play();
    // 3.5 s of a one second clip. The count still holds 1 from the first run, so at least 3 asks
    // for two or more further passes.
    engine.Steps(35, 0.1f);
    EXPECT_GE(loopCount, 3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(Near(target->PixelAt(0, 0), 0xff0000ff)) << "red";
}

TEST_F(VideoPlayerTest, ABadSourceIsReportedOnTheNextFrameAndNothingPlays) {
    // An empty address counts as a bad source just like an unreadable or absent file.
    for (const std::string& url : {std::string(), Video("not_a_video.mp4"), Video("missing.mp4")}) {
        // Cleared for each source, so the single message expected below belongs to this one.
        messages.clear();
        player->SetUrl(url);
        player->Play();
        EXPECT_TRUE(messages.empty());
        engine.Step(0.02f);
        ASSERT_EQ(messages.size(), 1u) << url;
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(preparedCount, 0);
    // None of the three sources may have drawn anything into the target.
    EXPECT_EQ(target->Revision(), 0u);
}

}  // namespace
