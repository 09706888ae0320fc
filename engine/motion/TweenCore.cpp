/*
 * Moves a tween to an absolute time and fires its callbacks on the way. GotoTime handles the delay
 * and first start, has Locate split the time into a loop index and a time within that loop, then
 * renders forward loop by loop or back in one step. pass_ and passTime_ hold the last rendered
 * place, from which the next step begins. A callback can kill the tween, so Invoke reports whether
 * it is still alive and the forward path stops when it isn't.
 */
#include "engine/motion/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine::detail {
namespace {
// Frame deltas are floats summed in doubles; this keeps "1 s in ten 0.1 s steps" on the tenth.
constexpr double kEpsilon = 1e-6;
}  // namespace

double TweenCore::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop.
    return delay_ + duration_ * loops_;
}

// Takes time after the delay. With three loops of 2 s, 5 gives pass 2 at 1 s, while 6 gives pass 2
// at 2 s and finished, not a fourth pass.
void TweenCore::Locate(double local, int64_t& pass, double& timeInPass, bool& finished) const {
    const int loops = loops_ < 0 ? -1 : std::max(1, loops_);
    // A zero duration can't be divided by below, so such a tween is finished on its last pass at
    // once.
    if (duration_ <= 0.0) {
        pass = std::max(1, loops) - 1;
        timeInPass = 0.0;
        finished = true;
        return;
    }
    if (loops > 0 && local >= duration_ * loops - kEpsilon) {
        pass = loops - 1;
        timeInPass = duration_;
        finished = true;
        return;
    }
    // The epsilon can round up into the next pass: with 2 s loops, 1.9999999 is pass 1, and the
    // clamp below turns the slightly negative remainder into 0.
    pass = static_cast<int64_t>(std::floor((local + kEpsilon) / duration_));
    timeInPass = std::clamp(local - static_cast<double>(pass) * duration_, 0.0, duration_);
    finished = false;
}

void TweenCore::GotoTime(double time, bool callbacks) {
    if (killed_) return;
    if (IsLinkDead()) {
        KillQuietly();
        return;
    }
    time = std::clamp(time, 0.0, FullDuration());
    // Repeating a time fires nothing again, but the first call gets through even at time 0.
    if (started_ && time == position_) return;
    position_ = time;

    if (time < delay_ - kEpsilon) {
        if (started_ && (pass_ != 0 || passTime_ != 0.0)) {  // rewound into the delay
            Render(0, pass_ == 0 ? passTime_ : duration_, 0.0, false);
            pass_ = 0;
            passTime_ = 0.0;
            completed_ = false;
        }
        return;
    }
    if (!started_) {
        started_ = true;
        pass_ = 0;
        passTime_ = 0.0;
        if (!Startup() || killed_) return;
        if (callbacks && !Invoke(onStart_, "OnStart")) return;
    }

    int64_t pass = 0;
    double timeInPass = 0.0;
    bool finished = false;
    Locate(std::max(0.0, time - delay_), pass, timeInPass, finished);

    // Equal positions count as forward, which lets a zero-length tween render and complete.
    const bool forward = pass > pass_ || (pass == pass_ && timeInPass >= passTime_);
    if (!forward) {
        // Going back takes a single Render without callbacks, starting from the end of the target
        // loop when it is an earlier one. Only OnUpdate can follow.
        Render(pass, pass == pass_ ? passTime_ : duration_, timeInPass, false);
        if (killed_) return;
        pass_ = pass;
        passTime_ = timeInPass;
        completed_ = finished;
        if (callbacks) Invoke(onUpdate_, "OnUpdate");
        return;
    }

    // Plays each crossed loop to its end, so a long step from loop 0 into loop 2 calls
    // OnStepComplete twice. The final loop is reported further down, since pass never goes beyond
    // it.
    while (pass_ < pass) {
        Render(pass_, passTime_, duration_, callbacks);
        if (killed_) return;
        ++pass_;
        passTime_ = 0.0;
        if (callbacks && !Invoke(onStepComplete_, "OnStepComplete")) return;
        BeginPass(pass_);
        if (killed_) return;
    }
    Render(pass_, passTime_, timeInPass, callbacks);
    if (killed_) return;
    passTime_ = timeInPass;
    if (callbacks && !Invoke(onUpdate_, "OnUpdate")) return;
    if (finished && !completed_) {
        // Set before the callbacks so that a Complete called from one of them returns at once.
        completed_ = true;
        if (callbacks && !Invoke(onStepComplete_, "OnStepComplete")) return;
        if (callbacks && !Invoke(onComplete_, "OnComplete")) return;
        // A nested tween stays alive, because its sequence may rewind and replay it.
        if (IsRoot()) Kill(false);
    }
}

void TweenCore::Lock() {
    if (locked_) return;
    locked_ = true;
    // Checked at locking because a sequence's duration_ can still grow from zero until then.
    if (loops_ < 0 && duration_ <= 0.0) {
        Log::Error("Tween: endless loops of a zero-length tween can't end; it plays once");
        loops_ = 1;
    }
}

void TweenCore::Complete() {
    if (killed_ || completed_) return;
    Lock();
    if (loops_ < 0) {
        // An endless tween has no end: it ends the loop it is in.
        loops_ = static_cast<int>(std::min<int64_t>(pass_ + 1, std::numeric_limits<int>::max()));
    }
    GotoTime(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        Complete();  // kills on reaching the end when it is a root tween
        if (killed_) return;
    }
    // Set first so that a Kill from inside the callback returns at the top. Invoke refuses killed
    // tweens, which is why onKill_ is called directly with its own handlers.
    killed_ = true;
    OnKilled();
    if (!IsLinkDead() && onKill_) {
        try {
            onKill_();
        } catch (const std::exception& e) {
            LogFailure("OnKill", e.what());
        } catch (...) {
            LogFailure("OnKill", "unknown exception");
        }
    }
}

void TweenCore::KillQuietly() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
}

float TweenCore::EasedFraction(int64_t pass, double timeInPass) const {
    float x = duration_ > 0.0 ? static_cast<float>(timeInPass / duration_) : 1.f;
    x = std::clamp(x, 0.f, 1.f);
    // Time is mirrored before easing, so the way back retraces the same curve: a quarter into an
    // odd pass reads the ease at 0.75.
    if (loopType_ == LoopType::Yoyo && pass % 2 == 1) x = 1.f - x;
    if (curve_) {
        if (curve_->Empty()) return x;
        // Stretches the fraction over the curve's own range: with keys from 1 to 3, 0.25 is read
        // at 1.5.
        return curve_->Evaluate(curve_->StartTime() + x * (curve_->EndTime() - curve_->StartTime()));
    }
    return Evaluate(ease_, x);
}

bool TweenCore::Invoke(const Callback& callback, const char* name) {
    if (killed_) return false;
    if (IsLinkDead()) {
        KillQuietly();
        return false;
    }
    if (!callback) return true;
    try {
        callback();
    } catch (const std::exception& e) {
        LogFailure(name, e.what());
    } catch (...) {
        LogFailure(name, "unknown exception");
    }
    // An exception is logged and doesn't stop the tween; false means it was killed and the caller
    // must not go on.
    return !killed_;
}

void TweenCore::LogFailure(const char* what, const char* detail) {
    if (id_.empty()) {
        Log::Error("Exception in tween {}: {}", what, detail);
    } else {
        Log::Error("Exception in tween {} (id \"{}\"): {}", what, id_, detail);
    }
}

}  // namespace engine::detail
