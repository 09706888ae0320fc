/*
 * Turns encoded sound bytes into clips of 16-bit samples and keeps the results by path in the
 * current engine's cache. LoadResource looks in the cache first; on a miss it reads the .wav file
 * and passes its bytes to Decode, where libsndfile pulls them through callbacks over a
 * MemoryReader. A failure gives null, which LoadResource caches like a clip. The cache is reached
 * through EngineState::Current(), so an engine state must be current for LoadResource and
 * ClearCache.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

// libsndfile reads through these callbacks from a byte buffer.
struct MemoryReader {
    // A view, not a copy: the bytes must outlive the SNDFILE that reads them.
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t GetLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(reader->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = reader->position + offset;
    else if (whence == SEEK_END) target = size + offset;
    // The end itself is a valid target, and a refused seek leaves the position alone. With 100
    // bytes, SEEK_END with -10 gives 90, with +1 it gives -1.
    if (target < 0 || target > size) return -1;
    reader->position = target;
    return target;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(reader->bytes.size());
    // Cuts the read short at the end: at position 90 of 100, a request for 64 copies 10 bytes and
    // the next one returns 0.
    const sf_count_t n = std::clamp<sf_count_t>(size - reader->position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(out, reader->bytes.data() + reader->position, static_cast<size_t>(n));
    reader->position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryReader*>(user)->position; }

AudioClipCache& Cache() { return *EngineState::Current().audioClips; }

}  // namespace

// Channels and frequency are raised to at least 1 because SampleFrames and Length divide by them.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(std::max(channels, 1)), frequency_(std::max(frequency, 1)),
      samples_(std::move(samples)) {}

// Integer division drops an incomplete last frame: 7 stereo samples give 3 frames.
int64_t AudioClip::SampleFrames() const { return static_cast<int64_t>(samples_.size()) / channels_; }

double AudioClip::Length() const { return static_cast<double>(SampleFrames()) / frequency_; }

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
    MemoryReader reader{bytes, 0};
    SF_VIRTUAL_IO io{GetLength, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file) {
        Log::Error("Audio clip '{}' could not be decoded: {}", name, sf_strerror(nullptr));
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip;
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 || info.frames < 1) {
        Log::Error("Audio clip '{}' has {} channels at {} Hz and {} frames; it is not used", name, info.channels,
                   info.samplerate, static_cast<long long>(info.frames));
    } else {
        std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
        if (frames < 1) {
            Log::Error("Audio clip '{}' holds no readable samples", name);
        } else {
            // The decoder may deliver fewer frames than info.frames announced; cutting the buffer
            // keeps the zero-filled rest out of the clip and its length.
            samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(info.channels));
            clip = std::make_shared<const AudioClip>(std::move(name), info.channels, info.samplerate, std::move(samples));
        }
    }
    sf_close(file);
    return clip;
}

void AudioClip::ClearCache() { Cache().clips.clear(); }

std::shared_ptr<const AudioClip> AudioClip::LoadResource(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.clips.find(path); it != cache.clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    std::ifstream in(Resources::FilePath(path, ".wav"), std::ios::binary);
    if (!in) {
        Log::Error("Audio clip '{}' not found", path);
    } else {
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        clip = Decode(path, bytes);
    }
    cache.clips[path] = clip;
    return clip;
}

}  // namespace engine::audio
