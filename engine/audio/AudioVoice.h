#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::audio {

// Which source a device call is about: the source component's instance id.
using SourceId = uint64_t;

// What one source asks the device to play, and with which settings.
struct AudioVoice {
    SourceId source = 0;
    std::string sourceName;  // the source's object, for logs and records
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
};

}  // namespace engine::audio
