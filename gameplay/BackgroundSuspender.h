#pragma once

#include "engine/core/Component.h"

// Stops game time while the application has no focus: physics, tweens on game time and
// animations stand still until focus returns.
class BackgroundSuspender : public engine::Component {
public:
    void OnApplicationFocus(bool hasFocus) override;
};
