#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the scene is heard from; only an enabled listener on an active object hears. It tells
// the audio device where it stands each frame, and that no one listens once it is disabled.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace engine
