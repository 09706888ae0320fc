#pragma once

#include "engine/audio/AudioRecord.h"
#include "engine/audio/IAudioDevice.h"

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

namespace engine::audio {

// No sound device: sources play silently and every play, stop and change is recorded, so a
// headless run and the tests can read what would have sounded. The record keeps the newest
// `capacity` entries, so a long run does not grow without end.
class NullAudioDevice : public IAudioDevice {
public:
    static constexpr size_t kDefaultCapacity = 4096;

    explicit NullAudioDevice(size_t capacity = kDefaultCapacity);

    void Update() override {}
    void Play(const AudioVoice& voice) override;
    void Stop(SourceId source) override;
    void SetParameters(const AudioVoice& voice) override;
    void Release(SourceId source) override;
    void SetListener(const AudioListenerState& listener) override { listener_ = listener; }

    const std::deque<AudioRecord>& Records() const { return records_; }
    // The plays only, oldest first.
    std::vector<AudioRecord> Plays() const;
    // Entries dropped because the record was full.
    size_t Dropped() const { return dropped_; }
    void Clear();
    // Sources with a voice that has not been stopped or released (it may have ended by itself).
    size_t OpenVoices() const { return voices_.size(); }
    const AudioListenerState& Listener() const { return listener_; }

private:
    void Add(AudioAction action, SourceId source, const AudioVoice* voice);

    size_t capacity_;
    std::deque<AudioRecord> records_;
    size_t dropped_ = 0;
    bool reportedFull_ = false;
    std::unordered_map<SourceId, AudioVoice> voices_;
    AudioListenerState listener_;
};

}  // namespace engine::audio
