#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"

#include <cstdint>
#include <memory>

namespace engine::audio {

// One channel of sound on an object: a clip played with a volume, a pitch and a loop setting
// through the engine's audio device. The source keeps its own play position, on unscaled time,
// so whether it plays reads the same with any device. Disabling or destroying it stops it.
class AudioSource : public Component {
public:
    // Pitch stays inside this range: at or below 0 a clip would never end (or play backwards).
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;  // plays when playOnAwake is set
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the clip from the beginning (stopping what played); nothing without a clip or while
    // the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    double PlayTime() const { return playTime_; }

    // The clip, loaded from its resource path on first use. Changing it stops the source.
    std::shared_ptr<const AudioClip> Clip() const;
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // By resource path; empty clears it.
    void SetClipPath(const std::string& path);

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0 to 1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);    // kept within kMinPitch to kMaxPitch
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }

private:
    AudioVoice Voice() const;
    void PushParameters();

    ResourceRef<AudioClip> clipPath_;
    mutable std::shared_ptr<const AudioClip> clip_;
    mutable bool clipLoaded_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;

    bool playing_ = false;
    double playTime_ = 0.0;
    int64_t startFrame_ = -1;
};

}  // namespace engine::audio
