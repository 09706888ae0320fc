#pragma once

#include "engine/core/Component.h"

namespace Orvik::Core::Utils {

// Keeps its object alive across scene loads from its start.
class KeepAlive : public engine::Component {
public:
    void Start() override;
};

}  // namespace Orvik::Core::Utils
