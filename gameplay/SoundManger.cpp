/*
 * Plays the entries of the sound list on two channel sources and a button source. Play and
 * PlayButton look the entry up, draw its volume and pitch and pass them to Start, which starts the
 * source at once or after the entry's delay. Delayed starts wait in their channel's pending list,
 * where Stop kills them and PendingStarts counts them. Each start stops its source first, so a new
 * sound cuts off the one before it on that source. The sound switch is checked on request, so a
 * start already waiting still plays after the switch goes off.
 */
#include "gameplay/SoundManger.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

using engine::audio::AudioSource;

void SoundManger::Fields(engine::FieldVisitor& v) {
    v.Field("soundList", soundList);
    v.Field("audioSource1", audioSource1);
    v.Field("audioSource2", audioSource2);
    v.Field("audioSourceButton", audioSourceButton);
}

void SoundManger::Awake() {
    instance_ = this;
    isSoundOn = engine::PlayerPrefs::GetInt(kSoundOnKey, 1) != 0;
    // Its own draws, so sounds never shift the game's random sequence.
    random_.seed(static_cast<uint32_t>(engine::Random::Range(1, 1 << 30)));
}

void SoundManger::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // The check keeps an older manager, destroyed after a newer one has awoken, from clearing the
    // newer one's entry.
    if (instance_.Get() == this) instance_ = {};
}

// The list is searched from the back, so the last of several entries for one kind wins. The
// pointer leads into soundList and holds only while the list is unchanged.
const SoundInfo* SoundManger::Find(GameSoundType type) const {
    for (auto it = soundList.rbegin(); it != soundList.rend(); ++it)
        if (it->soundType == type) return &*it;
    return nullptr;
}

float SoundManger::Draw(float value, bool isRandom, float amplitude) {
    if (!isRandom) return value;
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    return value + spread(random_) * amplitude;
}

SoundManger::Channel& SoundManger::ChannelOf(const AudioSource* source) {
    if (source == audioSource2.Get()) return second_;
    if (source == audioSourceButton.Get()) return button_;
    return first_;
}

void SoundManger::Play(GameSoundType gameSoundType) {
    if (!isSoundOn) return;
    const SoundInfo* info = Find(gameSoundType);
    if (!info) {
        engine::Log::Error("{}", kMissingSoundError);
        return;
    }
    AudioSource* source = info->isSecondChenal ? audioSource2.Get() : audioSource1.Get();
    if (!source) {
        engine::Log::Error("SoundManger has no {} channel", info->isSecondChenal ? "second" : "first");
        return;
    }
    // Recorded on request, before any delay has passed. It is a copy, so it does not depend on
    // later changes to the list.
    soundInfoNow = *info;
    hasSoundInfoNow_ = true;
    const float volume = Draw(info->volume, info->isRandomVolume, info->volumeRandomAmplitude);
    const float pitch = Draw(info->pitch, info->isRandomPitch, info->pitchRandomAmplitude);
    Start(*source, ChannelOf(source), *info, volume, pitch, true);
}

void SoundManger::PlayButton() {
    if (!isSoundOn) return;
    const SoundInfo* info = Find(GameSoundType::ButtonPress);
    if (!info) {
        engine::Log::Error("{}", kMissingSoundError);
        return;
    }
    AudioSource* source = audioSourceButton.Get();
    if (!source) {
        engine::Log::Error("SoundManger has no button channel");
        return;
    }
    soundInfoNow = *info;
    hasSoundInfoNow_ = true;
    const float volume = Draw(info->volume, info->isRandomVolume, info->volumeRandomAmplitude);
    const float pitch = Draw(info->pitch, info->isRandomPitch, info->pitchRandomAmplitude);
    // With false the button source keeps its own clip and loop setting; the entry supplies only
    // volume, pitch and delay.
    Start(*source, button_, *info, volume, pitch, false);
}

// The channel takes the entry's settings at once; its start comes after the entry's delay.
// Each request keeps its own settings and its own start, so a second request within the delay
// of the first does not cancel it and the first still plays what it asked for.
void SoundManger::Start(AudioSource& source, Channel& channel, const SoundInfo& info, float volume, float pitch,
                        bool setClipAndLoop) {
    // Everything is captured by value because a delayed start can run after the caller's entry has
    // changed or gone.
    auto apply = [setClipAndLoop, volume, pitch, clip = info.audioClip, loop = info.isLoop](AudioSource& s) {
        if (setClipAndLoop) {
            s.SetLoop(loop);
            s.SetClipPath(clip.Path());
        }
        s.SetVolume(volume);
        s.SetPitch(pitch);  // the source keeps it above 0
    };
    apply(source);
    // A negative, infinite or NaN delay counts as 0 and starts the sound at once.
    const float delay = std::isfinite(info.delay) ? std::max(info.delay, 0.f) : 0.f;
    if (delay <= 0.f) {
        source.Stop();
        source.Play();
        return;
    }
    // Starts that have already run are removed here, so the list does not grow with each delayed
    // sound.
    std::erase_if(channel.pending, [](const engine::Tween& t) { return !t.IsActive(); });
    engine::Ref<AudioSource> target(&source);
    auto start = [target, apply]() {
        AudioSource* s = target.Get();
        if (!s) return;
        // Another request may have changed the source during the wait. If A waits 0.5 s and B
        // starts undelayed at 0.2 s, A puts its own clip, volume and pitch back at 0.5 s and cuts
        // B off.
        apply(*s);
        s->Stop();
        s->Play();
    };
    engine::Tween tween = engine::TweenManager::DelayedCall(delay, start, true);
    tween.SetId(static_cast<const void*>(this)).SetLink(LifeToken());
    channel.pending.push_back(tween);
}

// Waiting starts are killed even when the source is silent or unset. The button channel cannot be
// stopped from here.
void SoundManger::Stop(bool isSecondChenal) {
    AudioSource* source = isSecondChenal ? audioSource2.Get() : audioSource1.Get();
    Channel& channel = isSecondChenal ? second_ : first_;
    for (auto& tween : channel.pending) tween.Kill();
    channel.pending.clear();
    if (source && source->IsPlaying()) source->Stop();
}

int SoundManger::PendingStarts() const {
    int count = 0;
    for (const Channel* channel : {&first_, &second_, &button_})
        for (const auto& tween : channel->pending)
            if (tween.IsActive()) ++count;
    return count;
}
