/*
 * Keeps a model dancing in rounds. PlayDace finds the animator, applies the controller if one is
 * set and starts the first round; from then on each "OnDanceEnded" clip event starts the next
 * through IdleThenDance.
 */
#include "gameplay/RandomDanceAnimation.h"

#include "gameplay/DanceStep.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"

void RandomDanceAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("controller", controller);
    v.Field("timeForDanceAnimation", timeForDanceAnimation);
}

void RandomDanceAnimation::PlayDace() {
    animator = GetGameObject().GetComponent<engine::anim::Animator>();
    if (!animator) {
        engine::Log::Error("RandomDanceAnimation on '{}' has no animator to dance with", GetGameObject().Name());
        return;
    }
    if (!controller.empty()) animator->SetControllerPath(controller);
    // Must be set before the call below, which does nothing while the flag is false.
    isDancePlayed = true;
    OnDanceEnded();
}

bool RandomDanceAnimation::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler != "OnDanceEnded" || !isDancePlayed) return false;
    OnDanceEnded();
    return true;
}

void RandomDanceAnimation::OnDanceEnded() {
    engine::anim::Animator* a = animator.Get();
    if (!isDancePlayed || !a) return;
    IdleThenDance(*a, timeForDanceAnimation, this);
}

// The same pointer is handed to IdleThenDance, so tweens registered under it do not outlive the
// component.
void RandomDanceAnimation::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }
