#pragma once

#include "engine/audio/IAudioDevice.h"

namespace engine::audio {

// No sound device: sources play silently.
class NullAudioDevice : public IAudioDevice {
public:
    void Update() override {}
};

}  // namespace engine::audio
