#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/LoopType.h"
#include "engine/motion/TweenUpdateMode.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace detail {
class TweenCore;
}

// Handle to a tween or a sequence made by TweenManager. Cheap to copy; every call on an
// empty or dead handle does nothing. Setters chain: `tween.SetEase(Ease::InQuad).SetLoops(2)`.
// Timing (delay, loops) can only change before the tween's first tick.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    bool IsValid() const { return core_ != nullptr; }
    // Not killed (a completed tween is killed straight away).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    // One loop, or every loop and the delay (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    // The curve is read across its own time range, first key to last.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 endless
    Tween& SetUpdate(TweenUpdateMode mode);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetId(std::string id);
    Tween& SetId(const char* id) { return SetId(std::string(id ? id : "")); }
    Tween& SetId(const void* owner);
    // Stops quietly (no callbacks at all) once the token's owner is gone.
    Tween& SetLink(std::weak_ptr<void> lifeToken);
    // Links to the object and makes it the tween's owner id.
    Tween& SetTarget(const Object* target);
    template <class T>
    Tween& SetTarget(const Ref<T>& target) {
        SetLink(target.Token());
        return SetId(static_cast<const void*>(target.Get()));
    }

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    bool CheckTiming(const char* what) const;
    bool CheckRoot(const char* what) const;

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
