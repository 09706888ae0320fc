/*
 * Pulses the object's uniform scale by building one finite sequence per cycle and starting the
 * next from its completion callback. StartAnimation sets pulsing_ and enters Cycle, and the
 * callback re-enters Cycle only while that flag holds. StopAnimation clears the flag and kills the
 * tweens tagged with this component. The settings are read again in each cycle, so a changed
 * scale, delay or duration takes effect with the next one.
 */
#include "ui/core/LoopScaleButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"
#include "ui/core/ScaleAnimation.h"

#include <cmath>

namespace {
// Negative, infinite and NaN times all become zero: -0.5 gives 0, while 0.3 stays 0.3.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f; }
}  // namespace

void LoopScaleButtonAnimation::Awake() {
    if (beginOnStart && !GetGameObject().GetComponent<ScaleAnimation>()) StartAnimation();
}

void LoopScaleButtonAnimation::StartAnimation() {
    // Ends a pulse already under way, so a second call restarts it instead of leaving two
    // sequences writing one scale.
    StopAnimation();
    pulsing_ = true;
    Cycle();
}

void LoopScaleButtonAnimation::Cycle() {
    engine::Ref<LoopScaleButtonAnimation> self(this);
    engine::Transform* transform = &GetTransform();
    engine::Ref<engine::Transform> target(transform);
    auto getter = [target] { return target ? target->LocalScale().x : 1.f; };
    auto setter = [target](float s) {
        if (target) target->SetLocalScale(glm::vec3(s));
    };
    // The duration covers one direction: with a delay of 0.3 and a duration of 0.5, a cycle lasts
    // 0.3 + 0.5 + 0.5 = 1.3 seconds.
    const float duration = NonNegative(animationInfo.duration);
    engine::Tween up = engine::TweenManager::To(getter, setter, endScale, duration);
    engine::Tween down = engine::TweenManager::To(getter, setter, beginScale, duration);
    if (animationInfo.curve.Empty()) {
        up.SetEase(engine::Ease::Linear);
        down.SetEase(engine::Ease::Linear);
    } else {
        up.SetEase(animationInfo.curve);
        down.SetEase(animationInfo.curve);
    }
    engine::Sequence cycle = engine::TweenManager::CreateSequence();
    cycle.AppendInterval(NonNegative(delay)).Append(up).Append(down);
    cycle.SetTarget(self);
    // Each cycle starts with the delay again. A cycle of no length waits a frame before the
    // next, so a zero delay and duration cannot spin within one tick.
    cycle.OnComplete([self] {
        if (self && self->pulsing_) self->Cycle();
    });
}

void LoopScaleButtonAnimation::StopAnimation() {
    // Nothing here puts the scale back to beginScale; a caller that needs a resting size must set
    // it.
    pulsing_ = false;
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void LoopScaleButtonAnimation::OnDestroy() { StopAnimation(); }

void LoopScaleButtonAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("beginOnStart", beginOnStart);
    v.Field("beginScale", beginScale);
    v.Field("endScale", endScale);
    v.Field("animationInfo", animationInfo);
    v.Field("delay", delay);
}
