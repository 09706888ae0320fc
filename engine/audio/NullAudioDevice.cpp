/*
 * Keeps the last voice of each source in a map and turns device calls into records stamped with
 * unscaled time and frame count. Play, Stop and SetParameters update the map and then go through
 * Add, which keeps the size limit; Release changes the map without leaving a record.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::audio {

// A capacity of 0 becomes 1, because Add pops the oldest entry when full and popping an empty
// deque is undefined.
NullAudioDevice::NullAudioDevice(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

void NullAudioDevice::Play(const AudioVoice& voice) {
    voices_[voice.source] = voice;
    Add(AudioAction::Play, voice.source, &voice);
}

void NullAudioDevice::Stop(SourceId source) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    // Copied before the erase, which would otherwise leave Add reading a voice that is gone.
    const AudioVoice voice = it->second;
    voices_.erase(it);
    Add(AudioAction::Stop, source, &voice);
}

void NullAudioDevice::SetParameters(const AudioVoice& voice) {
    auto it = voices_.find(voice.source);
    if (it == voices_.end()) return;
    it->second.volume = voice.volume;
    it->second.pitch = voice.pitch;
    it->second.loop = voice.loop;
    Add(AudioAction::Change, voice.source, &it->second);
}

void NullAudioDevice::Release(SourceId source) { voices_.erase(source); }

std::vector<AudioRecord> NullAudioDevice::Plays() const {
    std::vector<AudioRecord> plays;
    for (const auto& record : records_)
        if (record.action == AudioAction::Play) plays.push_back(record);
    return plays;
}

void NullAudioDevice::Clear() {
    records_.clear();
    dropped_ = 0;
    reportedFull_ = false;
}

void NullAudioDevice::Add(AudioAction action, SourceId source, const AudioVoice* voice) {
    AudioRecord record;
    record.time = Time::UnscaledTime();
    record.frame = Time::FrameCount();
    record.action = action;
    record.source = source;
    record.heard = listener_.present;
    if (voice) {
        record.sourceName = voice->sourceName;
        record.clip = voice->clip ? voice->clip->Name() : std::string();
        record.volume = voice->volume;
        record.pitch = voice->pitch;
        record.loop = voice->loop;
    }
    // With a capacity of 3 and records A, B, C, adding D drops A and leaves B, C, D. The log line
    // comes once until Clear resets the flag.
    if (records_.size() >= capacity_) {
        records_.pop_front();
        ++dropped_;
        if (!reportedFull_) {
            reportedFull_ = true;
            Log::Info("The audio record holds its newest {} entries; older ones are dropped", capacity_);
        }
    }
    records_.push_back(std::move(record));
}

}  // namespace engine::audio
