/*
 * Plays a video by staying one frame ahead: ahead_ holds the next picture, aheadTime_ its time,
 * and Present swaps it into the target when the clock time_ reaches it. Play and Prepare only set
 * flags; Update opens the source in FinishPreparing and then moves the clock by
 * Time::UnscaledDeltaTime. Pause keeps the decoder and position, while Stop closes the decoder and
 * goes back to zero.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/video/VideoRenderTarget.h"

#include <cmath>

namespace engine::video {

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    // Stop also clears a pending Play or Prepare, so the source has to be set before either is
    // called.
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
}

void VideoPlayer::Play() {
    Prepare();
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    preparing_ = false;
    prepared_ = false;
    aheadValid_ = false;
    atEnd_ = false;
    time_ = 0.0;
    if (decoder_) decoder_->Close();
}

void VideoPlayer::SetTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    // Before preparation the time is only stored; FinishPreparing then shows the frame at that
    // time first.
    time_ = seconds;
    if (prepared_) ShowFrameAt(seconds);
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (track < 0 || track > 63) return;
    // The list holds switched-off flags and grows on demand, so tracks beyond its end count as
    // enabled. Switching off track 2 on an empty list gives off flags of false, false, true.
    if (audioTracksOff_.size() <= static_cast<size_t>(track)) audioTracksOff_.resize(static_cast<size_t>(track) + 1, false);
    audioTracksOff_[static_cast<size_t>(track)] = !enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= audioTracksOff_.size()) return true;
    return !audioTracksOff_[static_cast<size_t>(track)];
}

void VideoPlayer::Fields(FieldVisitor& v) {
    v.Field("m_Url", url_);
    v.Field("m_Looping", isLooping_);
    v.Field("m_PlayOnAwake", playOnAwake_);
}

void VideoPlayer::Update() {
    // Errors found outside Update (a seek, a source change) are told here.
    auto errors = std::move(pendingErrors_);
    pendingErrors_.clear();
    for (const auto& message : errors) errorReceived.Raise(this, message);

    if (preparing_) FinishPreparing();
    if (playing_ && prepared_) Advance(engine::Time::UnscaledDeltaTime());
}

void VideoPlayer::FinishPreparing() {
    // Cleared before anything can fail, so a bad source is reported once and not retried on each
    // Update.
    preparing_ = false;
    if (url_.empty()) {
        playing_ = false;
        errorReceived.Raise(this, "the video player has no source");
        return;
    }
    if (!decoder_) decoder_ = IVideoDecoder::Create();
    std::string error;
    if (!decoder_->Open(url_, error)) {
        playing_ = false;
        errorReceived.Raise(this, error);
        return;
    }
    // An existing target keeps its size and the video is scaled to it; only a missing one takes
    // the video's size.
    if (!targetTexture_) targetTexture_ = std::make_shared<VideoRenderTarget>(decoder_->Width(), decoder_->Height());
    ahead_ = std::make_shared<VideoRenderTarget>(targetTexture_->Width(), targetTexture_->Height());
    atEnd_ = false;
    aheadValid_ = false;
    prepared_ = true;
    if (!ShowFrameAt(time_)) {
        prepared_ = false;
        playing_ = false;
        decoder_->Close();
        return;
    }
    prepareCompleted.Raise(this);
}

// Writes the last frame at or before `seconds` into the target; the frame after it stays decoded.
bool VideoPlayer::ShowFrameAt(double seconds) {
    std::string error;
    if (!decoder_->Seek(seconds, error)) {
        Fail(error);
        return false;
    }
    atEnd_ = false;
    aheadValid_ = false;
    if (!DecodeAhead()) return false;
    bool shown = false;
    // The first decoded frame is shown even if it lies after the wanted time. With frames at 0,
    // 0.04 and 0.08 and a wanted 0.05, the first two are presented and 0.08 stays ahead. The small
    // margin absorbs rounding in the times.
    while (aheadValid_ && (!shown || aheadTime_ <= seconds + 1e-9)) {
        Present();
        shown = true;
        if (!DecodeAhead()) return false;
    }
    return shown;
}

bool VideoPlayer::DecodeAhead() {
    // Present swaps pixel buffers, so both targets must have the same size; the spare is rebuilt
    // if the target's size has changed.
    if (!ahead_ || ahead_->Width() != targetTexture_->Width() || ahead_->Height() != targetTexture_->Height()) {
        ahead_ = std::make_shared<VideoRenderTarget>(targetTexture_->Width(), targetTexture_->Height());
    }
    std::string error;
    const auto step = decoder_->NextFrame(*ahead_, aheadTime_, error);
    if (step == IVideoDecoder::Step::Error) {
        aheadValid_ = false;
        errorReceived.Raise(this, error);
        return false;
    }
    aheadValid_ = step == IVideoDecoder::Step::Frame;
    atEnd_ = step == IVideoDecoder::Step::End;
    return true;
}

void VideoPlayer::Advance(double seconds) {
    time_ += seconds;
    // After a long update several frames may be due; they are presented in turn, and the latest
    // one due remains in the target.
    while (aheadValid_ && aheadTime_ <= time_) {
        Present();
        if (!DecodeAhead()) {
            playing_ = false;
            return;
        }
    }
    if (!atEnd_) return;
    const double length = Length();
    if (length > 0.0 && time_ < length) return;  // the last frame shows for its whole duration
    // Raised at the end whether or not the video loops. With a length of 0 the end counts as soon
    // as the last frame has been presented.
    loopPointReached.Raise(this);
    if (!isLooping_) {
        playing_ = false;
        return;
    }
    // The clock restarts at exactly zero; time that ran past the end is not carried into the next
    // round.
    time_ = 0.0;
    ShowFrameAt(0.0);
}

void VideoPlayer::Present() {
    // Swapping avoids copying the picture; the old pixels land in ahead_, where the next decoded
    // frame overwrites them.
    targetTexture_->MutablePixels().swap(ahead_->MutablePixels());
    targetTexture_->MarkWritten();
    ++framesShown_;
}

void VideoPlayer::Fail(std::string message) { pendingErrors_.push_back(std::move(message)); }

}  // namespace engine::video
