#pragma once

namespace engine::anim {
class Animator;
}

// An opponent's animation driver. The ragdoll switches every driver of its object off when the
// body falls and on again when it stands.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    // Switch the driven animator off and on.
    virtual void DisableAnimation() = 0;
    virtual void EnableAnimation() = 0;
    virtual void Play() = 0;
    virtual void SetAnimator(engine::anim::Animator* animator) = 0;
};
