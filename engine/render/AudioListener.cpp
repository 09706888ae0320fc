#include "engine/render/AudioListener.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void Tell(const AudioListener* listener) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    audio::AudioListenerState state;
    if (listener) {
        const Transform& t = listener->GetTransform();
        state.present = true;
        state.position = t.Position();
        state.forward = t.Forward();
        state.up = t.Up();
    }
    engine->Audio().SetListener(state);
}

}  // namespace

void AudioListener::OnEnable() { Tell(this); }

void AudioListener::LateUpdate() { Tell(this); }

void AudioListener::OnDisable() { Tell(nullptr); }

}  // namespace engine
