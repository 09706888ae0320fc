/*
 * Plays voices through one OpenAL context, making an OpenAL source on a source id's first Play and
 * a buffer on a clip's first use, and caching both in maps. Create opens the device and makes its
 * context current, which the al calls in the other methods depend on. Play joins the two caches:
 * it looks up source and buffer, attaches one to the other, applies the settings and starts.
 * Release frees a source, while buffers stay until the destructor.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine::audio {
namespace {

// While the device is looked for, the sound libraries below OpenAL print a dozen lines of their
// own to standard error when there is none; our one warning says what matters.
class QuietStandardError {
public:
    // Points the process's standard error at /dev/null for this object's lifetime. The flush comes
    // before the switch so that text already buffered still reaches the real output.
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so a failed dup leaves standard error
        // as it was.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        // Flushed while still redirected, so text left in the buffer meanwhile goes to /dev/null
        // too.
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Create() {
    ALCdevice* device = nullptr;
    {
        QuietStandardError quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        Log::Warning("No audio device: sound is off (the null audio back-end takes its place)");
        return nullptr;
    }
    ALCcontext* context = nullptr;
    {
        QuietStandardError quiet;
        context = alcCreateContext(device, nullptr);
    }
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes before the device, since OpenAL does not close a device that still has
        // contexts.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("The audio device gave no OpenAL context: sound is off (the null audio back-end takes its place)");
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> out(new OpenAlAudioDevice());
    out->device_ = device;
    out->context_ = context;
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info("Sound through OpenAL on '{}'", name ? name : "the default device");
    return out;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go before buffers, because a buffer attached to a source cannot be deleted. Both
    // need the current context, so that is let go after them.
    for (auto& [id, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlAudioDevice::SourceFor(SourceId id) {
    if (auto it = sources_.find(id); it != sources_.end()) return it->second;
    ALuint source = 0;
    alGenSources(1, &source);
    // Nothing is cached on failure, so the next Play tries again; Play reads 0 as no source.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Heard the same wherever the listener is: the game's sounds have no place in the scene.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    sources_[id] = source;
    return source;
}

unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // The entry's shared pointer keeps the clip's address from being reused by another clip, which
    // would then find the wrong buffer here.
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    const int channels = clip->Channels();
    std::vector<int16_t> samples;
    const std::vector<int16_t>* data = &clip->Samples();
    if (channels > 2) {
        // Folded to stereo: the first two channels, each mixed with the rest.
        const auto frames = static_cast<size_t>(clip->SampleFrames());
        samples.resize(frames * 2);
        for (size_t f = 0; f < frames; ++f) {
            // Even channels add to the left and odd ones to the right, and each sum is divided by
            // its number of channels. Three channels of 300, 90 and 600 give left 900 / 2 = 450
            // and right 90 / 1 = 90. The sums are int because 16 bits could overflow.
            int left = 0, right = 0;
            for (int c = 0; c < channels; ++c) {
                const int s = clip->Samples()[f * size_t(channels) + size_t(c)];
                (c % 2 == 0 ? left : right) += s;
            }
            samples[f * 2] = int16_t(std::clamp(left / ((channels + 1) / 2), -32768, 32767));
            samples[f * 2 + 1] = int16_t(std::clamp(right / (channels / 2), -32768, 32767));
        }
        data = &samples;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data->data(),
                 ALsizei(data->size() * sizeof(int16_t)), clip->Frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("Sound '{}' could not be handed to the audio device", clip->Name());
        // The failure is remembered as 0, so later plays of this clip skip the upload and the log
        // line.
        buffers_[clip.get()] = {clip, 0};
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

// OpenAL mixes by itself and each buffer holds a whole clip, so there is nothing to refill per
// frame.
void OpenAlAudioDevice::Update() {}

void OpenAlAudioDevice::Play(const AudioVoice& voice) {
    if (!voice.clip) return;
    const ALuint source = SourceFor(voice.source);
    const ALuint buffer = BufferFor(voice.clip);
    if (!source || !buffer) return;
    // OpenAL refuses a new buffer on a source that is playing or paused, so the stop must come
    // first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(buffer));
    SetParameters(voice);
    alSourcePlay(source);
}

void OpenAlAudioDevice::Stop(SourceId id) {
    if (auto it = sources_.find(id); it != sources_.end()) alSourceStop(it->second);
}

// Finds the source but does not make one, so Play calls SourceFor before this.
void OpenAlAudioDevice::SetParameters(const AudioVoice& voice) {
    auto it = sources_.find(voice.source);
    if (it == sources_.end()) return;
    alSourcef(it->second, AL_GAIN, std::clamp(voice.volume, 0.f, 1.f));
    alSourcef(it->second, AL_PITCH, std::clamp(voice.pitch, 0.01f, 3.f));
    alSourcei(it->second, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

// The clip's buffer is kept, as other sources may be using it.
void OpenAlAudioDevice::Release(SourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
}

void OpenAlAudioDevice::SetListener(const AudioListenerState& listener) {
    // Without a listener nothing is heard.
    alListenerf(AL_GAIN, listener.present ? 1.f : 0.f);
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, listener.position.z);
    const float orientation[6] = {listener.forward.x, listener.forward.y, listener.forward.z,
                                  listener.up.x,      listener.up.y,      listener.up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

// Asks OpenAL rather than the map, so a clip that ended by itself reads false though its source is
// still listed.
bool OpenAlAudioDevice::IsPlaying(SourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace engine::audio
