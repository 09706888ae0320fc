#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/IVideoDecoder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::video {

class VideoRenderTarget;

// Plays a local video file into a render target. Preparing opens the file and shows its first
// frame; playing advances by unscaled frame time and writes each due frame. Errors and the end
// of preparation are reported from the player's Update, on the main thread, never inside the
// call that caused them. Audio tracks are counted and can be switched off; their sound is
// never decoded.
class VideoPlayer : public Component {
public:
    ~VideoPlayer() override;

    const std::string& Url() const { return url_; }
    // A new source stops what was playing.
    void SetUrl(std::string url);
    bool IsLooping() const { return isLooping_; }
    void SetIsLooping(bool looping) { isLooping_ = looping; }
    void SetTargetTexture(std::shared_ptr<VideoRenderTarget> target) { targetTexture_ = std::move(target); }
    const std::shared_ptr<VideoRenderTarget>& TargetTexture() const { return targetTexture_; }

    void Prepare();
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    // Stops and lets the file go; the next Play prepares again.
    void Stop();
    // The play position in seconds; shown at once when prepared.
    double Time() const { return time_; }
    void SetTime(double seconds);

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    double Length() const { return decoder_ ? decoder_->Duration() : 0.0; }
    int Width() const { return decoder_ && prepared_ ? decoder_->Width() : 0; }
    int Height() const { return decoder_ && prepared_ ? decoder_->Height() : 0; }
    int AudioTrackCount() const { return decoder_ && prepared_ ? decoder_->AudioTrackCount() : 0; }
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    // Frames written since the player was made.
    uint64_t FramesShown() const { return framesShown_; }

    Event<VideoPlayer*, const std::string&> errorReceived;
    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;

    void Fields(FieldVisitor& v) override;
    void Update() override;

private:
    void FinishPreparing();
    void Advance(double seconds);
    bool ShowFrameAt(double seconds);
    bool DecodeAhead();
    void Present();
    void Fail(std::string message);

    std::string url_;
    bool isLooping_ = false;
    bool playOnAwake_ = false;
    std::shared_ptr<VideoRenderTarget> targetTexture_;
    std::unique_ptr<IVideoDecoder> decoder_;
    std::shared_ptr<VideoRenderTarget> ahead_;  // the decoded frame that comes next
    double aheadTime_ = 0.0;
    bool aheadValid_ = false;
    bool atEnd_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    uint64_t framesShown_ = 0;
    std::vector<bool> audioTracksOff_;
    std::vector<std::string> pendingErrors_;
};

}  // namespace engine::video
