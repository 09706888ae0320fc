#pragma once

#include "engine/motion/Tween.h"

#include <functional>

namespace engine {

namespace detail {
class SequenceCore;
}

// A timeline of tweens and callbacks. Its duration is the end of its last element. Added
// tweens belong to the sequence from then on: they must be new (never ticked, not nested),
// they don't run on their own, and Kill/Complete go through the sequence. Elements can only
// be added before the sequence's first tick.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Same as TweenManager::CreateSequence().
    static Sequence Create();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended or joined tween.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already added later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* Timeline() const;
};

}  // namespace engine
