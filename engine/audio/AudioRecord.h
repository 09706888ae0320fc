#pragma once

#include "engine/audio/AudioVoice.h"

#include <cstdint>
#include <string>

namespace engine::audio {

enum class AudioAction { Play, Stop, Change };

// One call the recording device took: when (unscaled seconds since the loop started, and the
// frame), what, on which source, with which clip and settings, and whether a listener heard it.
struct AudioRecord {
    double time = 0.0;
    int64_t frame = 0;
    AudioAction action = AudioAction::Play;
    SourceId source = 0;
    std::string sourceName;
    std::string clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool heard = false;
};

}  // namespace engine::audio
