#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Decoded sound: interleaved 16-bit samples at one rate. A clip is immutable once decoded, so
// sources and the device share it by pointer.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

    // The resource path it was loaded from (or the name it was made with).
    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Frames: one sample per channel.
    int64_t SampleFrames() const;
    const std::vector<int16_t>& Samples() const { return samples_; }
    // Seconds played at pitch 1.
    double Length() const;

    // Decodes a WAV (or any format the decoder reads) held in memory; null with a logged error
    // when it is not a sound, holds no frames or has an unusable channel count or rate.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes);
    // content/Resources/<path>.wav, decoded once per engine (and after Resources::UnloadAll)
    // and shared; null with a logged error (once per path) when missing or not decodable.
    static std::shared_ptr<const AudioClip> LoadResource(const std::string& path);
    static void ClearCache();

    static constexpr int kMaxChannels = 8;

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<int16_t> samples_;
};

}  // namespace engine::audio
