/*
 * Implements the Tween handle, whose copies read and write one shared TweenCore. On an empty
 * handle, queries return false or zero and changes do nothing. CheckTiming refuses delay and loop
 * changes once the core is locked, and CheckRoot refuses kill, complete, pause and play on a
 * nested tween, which its sequence controls. Eases, ids, links and callbacks pass neither guard
 * and can be replaced while the tween runs.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Log.h"
#include "engine/motion/TweenCore.h"

#include <cmath>

namespace engine {
namespace {
double NonNegative(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    Log::Error("Tween: {} {} is not a valid time; using 0", what, seconds);
    return 0.0;
}
}  // namespace

// A dead link counts as inactive at once, even before the core notices it and marks itself killed.
bool Tween::IsActive() const { return core_ && !core_->killed_ && !core_->IsLinkDead(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused_; }
bool Tween::IsComplete() const { return core_ && core_->completed_; }
bool Tween::IsNested() const { return core_ && core_->parent_ != nullptr; }

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.f;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration_);
}

// Total time, including the delay and earlier loops: with delay 1 and loops of 2 s, the middle of
// the second loop reads 4.
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position_) : 0.f; }

int Tween::CompletedLoops() const {
    if (!core_) return 0;
    // pass_ is the index of the current loop and stays on the last one at the end, so completion
    // adds one: after three loops it is 2 and the result is 3.
    return static_cast<int>(core_->pass_) + (core_->completed_ ? 1 : 0);
}

bool Tween::CheckTiming(const char* what) const {
    if (!core_) return false;
    if (core_->locked_) {
        Log::Warning("Tween: {} ignored, the tween already started or is nested", what);
        return false;
    }
    return true;
}

bool Tween::CheckRoot(const char* what) const {
    if (!core_) return false;
    if (!core_->IsRoot()) {
        Log::Warning("Tween: {} ignored on a tween inside a sequence; use the sequence", what);
        return false;
    }
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease_ = ease;
        // A curve takes precedence over ease_ when the core computes its fraction, so it has to go
        // for the new ease to show.
        core_->curve_.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) core_->curve_ = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (CheckTiming("SetDelay")) core_->delay_ = NonNegative(seconds, "delay");
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!CheckTiming("SetLoops")) return *this;
    // Any negative count becomes -1, the endless marker, and 0 becomes a single loop.
    core_->loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdateMode mode) {
    if (core_) core_->mode_ = mode;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    return SetUpdate(ignoreTimeScale ? TweenUpdateMode::Unscaled : TweenUpdateMode::Normal);
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id_ = std::move(id);
    return *this;
}

Tween& Tween::SetId(const void* owner) {
    if (core_) core_->owner_ = owner;
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<void> lifeToken) {
    if (core_) {
        core_->link_ = std::move(lifeToken);
        // An empty weak_ptr also reads as expired, so this flag is what tells a dead link from no
        // link.
        core_->hasLink_ = true;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (!core_) return *this;
    if (!target) {
        Log::Error("Tween: SetTarget with no object; the tween stops at its next tick");
        return SetLink(std::weak_ptr<void>());
    }
    SetLink(target->LifeToken());
    return SetId(static_cast<const void*>(target));
}

Tween& Tween::OnStart(Callback callback) {
    if (core_) core_->onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    if (core_) core_->onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    if (core_) core_->onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    if (core_) core_->onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    if (core_) core_->onKill_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!CheckRoot("Kill")) return;
    // A callback run by Kill may clear or reassign this very handle; the local copy keeps the core
    // alive until the call returns. Complete does the same.
    auto keep = core_;
    keep->Kill(complete);
}

void Tween::Complete() {
    if (!CheckRoot("Complete")) return;
    auto keep = core_;
    keep->Complete();
}

void Tween::Pause() {
    // Only sets a flag, which GotoTime doesn't consult, so Complete still carries a paused tween
    // to its end.
    if (CheckRoot("Pause")) core_->paused_ = true;
}

void Tween::Play() {
    if (CheckRoot("Play")) core_->paused_ = false;
}

}  // namespace engine
