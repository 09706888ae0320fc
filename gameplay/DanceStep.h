#pragma once

namespace engine {
class Object;
}
namespace engine::anim {
class Animator;
}

// The dancers' common step: rest on "Idle" now, then after `delay` seconds draw "DanceChance"
// and trigger "Dance". The pause is a sequence tagged with `owner`, so killing the owner's
// tweens cancels it; it does nothing if the animator is gone by then.
void IdleThenDance(engine::anim::Animator& animator, float delay, const engine::Object* owner);
