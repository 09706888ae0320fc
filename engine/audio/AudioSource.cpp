/*
 * Plays one clip for a game object by sending voice settings to the current engine's audio device,
 * while keeping its own clock of the playback. Play, Stop and the setters tell the device what
 * changed; Update advances playTime_ by unscaled time and finds the end itself, without asking the
 * device. The clip is loaded from clipPath_ when first needed, and clipLoaded_ records that this
 * was tried, even when it gave null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// Null when no engine is current; callers then skip the device and update only their own state.
IAudioDevice* Device() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Audio() : nullptr;
}

float ClampPitch(float pitch) {
    // std::clamp would let NaN through, so non-finite values become 1 first.
    if (!std::isfinite(pitch)) return 1.f;
    return std::clamp(pitch, AudioSource::kMinPitch, AudioSource::kMaxPitch);
}

float ClampVolume(float volume) {
    if (!std::isfinite(volume)) return 1.f;
    return std::clamp(volume, 0.f, 1.f);
}

}  // namespace

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", clipPath_);
    v.Field("volume", volume_);
    v.Field("pitch", pitch_);
    v.Field("loop", loop_);
    v.Field("playOnAwake", playOnAwake_);
}

void AudioSource::Awake() {
    // Fields hands out the members directly, past the setters, so loaded values are clamped here.
    volume_ = ClampVolume(volume_);
    pitch_ = ClampPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
    if (!clipLoaded_) {
        clipLoaded_ = true;
        clip_ = clipPath_.Empty() ? nullptr : AudioClip::LoadResource(clipPath_.Path());
    }
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip that is already playing lets it run on.
    if (playing_ && clip != Clip()) Stop();
    clipPath_.SetPath(clip ? clip->Name() : std::string());
    clip_ = std::move(clip);
    clipLoaded_ = true;
}

void AudioSource::SetClipPath(const std::string& path) {
    if (path == clipPath_.Path()) return;
    Stop();
    clipPath_.SetPath(path);
    clip_ = nullptr;
    clipLoaded_ = false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    PushParameters();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch);
    PushParameters();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    PushParameters();
}

AudioVoice AudioSource::Voice() const {
    AudioVoice voice;
    voice.source = InstanceId();
    voice.sourceName = Name();
    voice.clip = Clip();
    voice.volume = volume_;
    voice.pitch = pitch_;
    voice.loop = loop_;
    return voice;
}

void AudioSource::PushParameters() {
    // A silent source needs no push, since Play sends the full voice.
    if (!playing_) return;
    if (auto* device = Device()) device->SetParameters(Voice());
}

void AudioSource::Play() {
    // Playing again restarts from the beginning; the old voice stops even if a check below then
    // refuses the new start.
    if (playing_) Stop();
    if (!IsActiveAndEnabled()) return;
    if (!Clip()) return;
    playing_ = true;
    playTime_ = 0.0;
    startFrame_ = Time::FrameCount();
    if (auto* device = Device()) device->Play(Voice());
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    playTime_ = 0.0;
    if (auto* device = Device()) device->Stop(InstanceId());
}

void AudioSource::Update() {
    // Started during this frame (by a hook that ran before this one): it begins at the frame's end.
    if (!playing_ || startFrame_ == Time::FrameCount()) return;
    const auto clip = Clip();
    if (!clip) {
        playing_ = false;
        return;
    }
    playTime_ += static_cast<double>(Time::UnscaledDeltaTime()) * pitch_;
    const double length = clip->Length();
    if (playTime_ < length) return;
    if (loop_ && length > 0.0) {
        // Keeps the overshoot: a 2 s clip that reaches 2.1 goes on from 0.1.
        playTime_ = std::fmod(playTime_, length);
    } else {
        playing_ = false;  // ended by itself; the device's voice ends on its own too
        playTime_ = 0.0;
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (auto* device = Device()) device->Release(InstanceId());
}

}  // namespace engine::audio
