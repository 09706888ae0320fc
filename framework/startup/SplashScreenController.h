#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Orvik::Modules::Core::Loading {

// The publisher splash: plays its animation once and hides.
class SplashScreenController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // A routine for the caller to await: runs the "show" animation back to "default".
    engine::Routine Initialize();

    float m_screenTime = 2.5f;
    engine::Ref<engine::anim::Animator> m_animator;
};

}  // namespace Orvik::Modules::Core::Loading
