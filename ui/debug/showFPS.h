#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// A frame-rate label: the frame time smoothed by a tenth of each change, shown as whole frames
// a second rounded up. It starts high and sinks toward the real rate.
class showFPS : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Ref<engine::ui::Text> fpsText;
    // The smoothed frame time in seconds.
    float deltaTime = 0.f;
};
