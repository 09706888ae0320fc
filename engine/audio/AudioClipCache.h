#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::audio {

class AudioClip;

// Clips one engine has decoded, by resource path; a path that failed keeps null, so its error
// is logged once.
struct AudioClipCache {
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
};

}  // namespace engine::audio
