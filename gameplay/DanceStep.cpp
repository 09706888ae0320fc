/*
 * Sets the idle trigger at once and leaves the dance to a tween sequence, which reaches the
 * animator through a Ref that is tested when the pause ends.
 */
#include "gameplay/DanceStep.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"

void IdleThenDance(engine::anim::Animator& animator, float delay, const engine::Object* owner) {
    animator.SetTrigger("Idle");
    engine::Ref<engine::anim::Animator> target(&animator);
    engine::TweenManager::CreateSequence()
        .AppendInterval(delay)
        .AppendCallback([target] {
            if (auto* dancing = target.Get()) {
                dancing->SetFloat("DanceChance", engine::Random::Value());
                dancing->SetTrigger("Dance");
            }
        })
        .SetTarget(owner);
    // Puts back to 1 whatever playback speed the animator had.
    animator.SetSpeed(1.f);
}
