#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "gameplay/GameSoundType.h"
#include "gameplay/SoundInfo.h"

#include <cstdint>
#include <random>
#include <vector>

// Plays the game's sounds by kind on two channels, and button clicks on a third. Each entry of
// the sound list names its clip, channel, delay, loop, volume and pitch.
class SoundManger : public engine::Component {
public:
    static SoundManger* Instance() { return instance_.Get(); }

    // The saved sound switch: 1 on (the default), 0 off.
    static constexpr const char* kSoundOnKey = "soundOn";
    static constexpr const char* kMissingSoundError = "ZVUK NE ZASECHEN";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Play(GameSoundType gameSoundType);
    void PlayButton();
    // Stops the second channel when true, else the first, and drops the starts still waiting
    // for their delay on it.
    void Stop(bool isSecondChenal);

    bool IsSoundOn() const { return isSoundOn; }
    void SetIsSoundOn(bool on) { isSoundOn = on; }

    // The entry last played (null before the first).
    const SoundInfo* SoundInfoNow() const { return hasSoundInfoNow_ ? &soundInfoNow : nullptr; }
    // Starts still waiting for their delay, over all channels.
    int PendingStarts() const;

    // Editor settings.
    std::vector<SoundInfo> soundList;
    engine::Ref<engine::audio::AudioSource> audioSource1;
    engine::Ref<engine::audio::AudioSource> audioSource2;
    engine::Ref<engine::audio::AudioSource> audioSourceButton;

private:
    struct Channel {
        std::vector<engine::Tween> pending;
    };

    const SoundInfo* Find(GameSoundType type) const;
    float Draw(float value, bool isRandom, float amplitude);
    void Start(engine::audio::AudioSource& source, Channel& channel, const SoundInfo& info, float volume, float pitch,
               bool setClipAndLoop);
    Channel& ChannelOf(const engine::audio::AudioSource* source);

    bool isSoundOn = true;
    SoundInfo soundInfoNow;
    bool hasSoundInfoNow_ = false;
    Channel first_, second_, button_;
    std::minstd_rand random_;

    static inline engine::Ref<SoundManger> instance_;
};
