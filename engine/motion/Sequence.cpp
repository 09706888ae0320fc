/*
 * Forwards the building calls of a Sequence handle to the shared SequenceCore, replacing invalid
 * positions and intervals with 0. Adding to an empty handle does nothing. The core decides whether
 * an element is accepted and logs a refusal; the handle drops that result, so a chain carries on
 * either way.
 */
#include "engine/motion/Sequence.h"

#include "engine/core/Log.h"
#include "engine/motion/SequenceCore.h"
#include "engine/motion/TweenManager.h"

#include <cmath>

namespace engine {
namespace {
double Position(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    Log::Error("Sequence: {} {} is not a valid time; using 0", what, seconds);
    return 0.0;
}
}  // namespace

Sequence Sequence::Create() { return TweenManager::CreateSequence(); }

// An unchecked downcast: core_ must hold a SequenceCore, and callers test it for null first.
detail::SequenceCore* Sequence::Timeline() const { return static_cast<detail::SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    // The 0.0 is unused, since the append flag makes the core take its current end.
    if (core_) Timeline()->Insert(0.0, tween.Core(), true, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Timeline()->Insert(0.0, tween.Core(), false, true);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (core_) Timeline()->Insert(Position(atPosition, "Insert position"), tween.Core(), false, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Timeline()->AppendInterval(Position(seconds, "interval"));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) Timeline()->PrependInterval(Position(seconds, "interval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Timeline()->InsertCallback(Timeline()->duration_, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (core_) Timeline()->InsertCallback(Position(atPosition, "callback position"), std::move(callback));
    return *this;
}

}  // namespace engine
