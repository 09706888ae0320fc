#pragma once

#include "engine/audio/IAudioDevice.h"

#include <map>
#include <memory>

namespace engine::audio {

// Sound out through OpenAL. Create gives null, with one logged line, on a machine without an
// audio device; the run then keeps the null back-end. Sources play as heard by the listener
// wherever it stands (the game's sounds are not placed in the scene).
class OpenAlAudioDevice : public IAudioDevice {
public:
    static std::unique_ptr<OpenAlAudioDevice> Create();
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    void Update() override;
    void Play(const AudioVoice& voice) override;
    void Stop(SourceId source) override;
    void SetParameters(const AudioVoice& voice) override;
    void Release(SourceId source) override;
    void SetListener(const AudioListenerState& listener) override;

    // Whether the device plays the source's clip now.
    bool IsPlaying(SourceId source) const;

private:
    OpenAlAudioDevice() = default;
    unsigned SourceFor(SourceId source);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::map<SourceId, unsigned> sources_;
    // Keyed by the clip, which is kept alive while its buffer is.
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, unsigned>> buffers_;
};

}  // namespace engine::audio
