/*
 * Keeps an animator playing by random choice: Awake starts the first clip, and each
 * OnAnimationEnded event starts another through PlayNext.
 */
#include "gameplay/NpcAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Random.h"

void NpcAnimation::Fields(engine::FieldVisitor& v) { v.Field("animator", animator); }

void NpcAnimation::Awake() {
    if (!animator) animator = GetGameObject().GetComponent<engine::anim::Animator>();
    PlayNext();
}

bool NpcAnimation::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler != "OnAnimationEnded") return false;
    PlayNext();
    return true;
}

void NpcAnimation::PlayNext() {
    engine::anim::Animator* a = animator.Get();
    if (!a) return;
    // Chance is written before the trigger, so the transition it fires sees the new draw.
    a->SetFloat("Chance", engine::Random::Value());
    a->SetTrigger("Animation");
}
