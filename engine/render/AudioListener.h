#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the scene is heard from; only an enabled listener on an active object hears.
class AudioListener : public Component {
public:
};

}  // namespace engine
