#pragma once

#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/LoopType.h"
#include "engine/motion/TweenUpdateMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::detail {

// State and timing shared by value tweens and sequences; reached only through Tween,
// Sequence and TweenManager. Time moves through GotoTime, which works from an absolute
// position (delay included), so a sequence can place its children anywhere and a root
// tween is simply advanced by each tick's delta.
class TweenCore {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // Delay plus every loop; infinity for endless loops.
    double FullDuration() const;
    void Advance(double deltaTime) { GotoTime(position_ + deltaTime, true); }
    void GotoTime(double time, bool callbacks);
    // Freezes the timing; called at the first tick.
    void Lock();

    // Jumps to the end (an endless tween ends its current loop), fires OnComplete, then kills.
    void Complete();
    // Stops now; OnKill is the only callback that fires (after OnComplete when completing).
    void Kill(bool complete);
    // Stops without any callback: the target died, or the tween system was reset.
    void KillQuietly();
    bool IsLinkDead() const { return hasLink_ && link_.expired(); }
    bool IsRoot() const { return parent_ == nullptr; }

    // Settings
    double delay_ = 0.0;
    double duration_ = 0.0;  // one loop
    int loops_ = 1;          // -1 endless
    LoopType loopType_ = LoopType::Restart;
    TweenUpdateMode mode_ = TweenUpdateMode::Normal;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    std::string id_;
    const void* owner_ = nullptr;
    std::weak_ptr<void> link_;
    bool hasLink_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    // State
    TweenCore* parent_ = nullptr;
    double position_ = 0.0;
    int64_t pass_ = 0;         // current loop
    double passTime_ = 0.0;    // time inside the current loop
    bool started_ = false;     // past the delay, start values taken
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool locked_ = false;      // ticked or nested: timing can no longer change

protected:
    // Takes start values; false if the tween had to stop.
    virtual bool Startup() { return true; }
    // Moves inside one loop from `from` to `to` (both in [0, duration_]).
    virtual void Render(int64_t pass, double from, double to, bool callbacks) = 0;
    virtual void BeginPass(int64_t pass) { (void)pass; }
    virtual void OnKilled() {}

    // Eased fraction at `timeInPass` of loop `pass`, yoyo loops reversed.
    float EasedFraction(int64_t pass, double timeInPass) const;
    // Runs a user callback, logging what it throws. False once the tween is dead.
    bool Invoke(const Callback& callback, const char* name);
    void LogFailure(const char* what, const char* detail);

private:
    void Locate(double local, int64_t& pass, double& timeInPass, bool& finished) const;
};

}  // namespace engine::detail
