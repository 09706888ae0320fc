#pragma once

#include "engine/audio/AudioListenerState.h"
#include "engine/audio/AudioVoice.h"

namespace engine::audio {

// The audio back-end. Sources call it as they change; the engine calls Update once per frame,
// after rendering. Every call comes from the main thread. A device plays a voice until it ends
// by itself (a clip that does not loop), the source stops it or plays again, or is released.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual void Update() = 0;

    // Starts the voice's clip from the beginning; whatever this source played before stops.
    virtual void Play(const AudioVoice& voice) = 0;
    virtual void Stop(SourceId source) = 0;
    // New volume, pitch or loop for a source that plays; its position is kept.
    virtual void SetParameters(const AudioVoice& voice) = 0;
    // The source is gone: free what the device keeps for it.
    virtual void Release(SourceId source) = 0;
    virtual void SetListener(const AudioListenerState& listener) = 0;
};

}  // namespace engine::audio
