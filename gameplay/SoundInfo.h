#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/GameSoundType.h"

// One entry of the sound list: which clip a kind of sound plays, on which channel, after which
// delay and with which volume and pitch (each optionally drawn around its value).
struct SoundInfo {
    GameSoundType soundType = GameSoundType::None;
    engine::ResourceRef<engine::audio::AudioClip> audioClip;
    bool isSecondChenal = false;
    float delay = 0.f;
    bool isLoop = false;
    float volume = 1.f;
    bool isRandomVolume = false;
    float volumeRandomAmplitude = 0.f;
    float pitch = 1.f;
    bool isRandomPitch = false;
    float pitchRandomAmplitude = 0.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("soundType", soundType, kGameSoundTypeNames);
        v.Field("audioClip", audioClip);
        v.Field("isSecondChenal", isSecondChenal);
        v.Field("delay", delay);
        v.Field("isLoop", isLoop);
        v.Field("volume", volume);
        v.Field("isRandomVolume", isRandomVolume);
        v.Field("volumeRandomAmplitude", volumeRandomAmplitude);
        v.Field("pitch", pitch);
        v.Field("isRandomPitch", isRandomPitch);
        v.Field("pitchRandomAmplitude", pitchRandomAmplitude);
    }
};
