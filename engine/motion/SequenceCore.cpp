/*
 * Plays a timeline by turning the sequence's own time into local time for its children. Elements
 * are collected until the core is locked, with duration_ growing to cover them and lastStart_
 * marking where a joined tween goes. Startup sorts them by start, then Render passes each time
 * step to Move, which fires the callbacks it crosses and sends children to their new time through
 * GotoTime.
 */
#include "engine/motion/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::detail {

bool SequenceCore::CheckOpen(const char* what) const {
    if (killed_) {
        Log::Error("Sequence: {} on a killed sequence ignored", what);
        return false;
    }
    // Nesting sets locked_ too, so this test comes before the locked_ one to log the more exact
    // reason.
    if (parent_ != nullptr) {
        Log::Error("Sequence: {} on a sequence nested in another ignored", what);
        return false;
    }
    if (locked_) {
        Log::Error("Sequence: {} after the sequence started ignored", what);
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween, bool asAppend, bool asJoin) {
    if (!CheckOpen("adding a tween")) return false;
    if (!tween) {
        Log::Error("Sequence: adding an empty tween ignored");
        return false;
    }
    // A sequence placed inside itself or its own descendant would form an ownership cycle and
    // recurse without end.
    for (const TweenCore* up = this; up != nullptr; up = up->parent_) {
        if (up == tween.get()) {
            Log::Error("Sequence: a sequence can't contain itself");
            return false;
        }
    }
    if (tween->killed_ || tween->locked_ || tween->parent_ != nullptr) {
        Log::Error("Sequence: only a new tween can be added (this one is {})",
                   tween->killed_ ? "killed" : tween->parent_ ? "already nested" : "already running");
        return false;
    }
    // An endless child would make FullDuration, and with it this sequence's duration_, infinite.
    if (tween->loops_ < 0) {
        Log::Error("Sequence: a nested tween can't loop forever; it plays once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    tween->locked_ = true;
    // Read after loops_ is settled, and includes the child's delay. Appending at 2 a tween with
    // delay 0.5 and two loops of 1 s gives span 2.5 and moves the end to 4.5.
    const double span = tween->FullDuration();
    if (asAppend) at = duration_;
    if (asJoin) at = lastStart_;
    at = std::max(0.0, at);
    // A tween inserted by position leaves this anchor alone, so a later Join still lines up with
    // the last appended or joined one.
    if (asAppend || asJoin) lastStart_ = at;
    entries_.push_back({at, tween, {}});
    duration_ = std::max(duration_, at + span);
    return true;
}

bool SequenceCore::InsertCallback(double at, Callback callback) {
    if (!CheckOpen("adding a callback")) return false;
    at = std::max(0.0, at);
    entries_.push_back({at, nullptr, std::move(callback)});
    // A callback has no length, but one placed past the end extends the timeline so that playback
    // reaches it.
    duration_ = std::max(duration_, at);
    return true;
}

void SequenceCore::AppendInterval(double interval) {
    if (!CheckOpen("AppendInterval")) return;
    duration_ += std::max(0.0, interval);
}

void SequenceCore::PrependInterval(double interval) {
    if (!CheckOpen("PrependInterval")) return;
    interval = std::max(0.0, interval);
    for (auto& entry : entries_) entry.start += interval;
    lastStart_ += interval;
    duration_ += interval;
}

bool SequenceCore::Startup() {
    // The stable sort keeps elements with equal starts in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    freshPass_ = true;
    return true;
}

void SequenceCore::BeginPass(int64_t) {
    // Yoyo needs no rewind, as its next pass moves the children back from where they stand.
    if (loopType_ == LoopType::Restart) {
        Move(duration_, 0.0, false);  // rewind the children for the next loop
        freshPass_ = true;
    }
}

void SequenceCore::Render(int64_t pass, double from, double to, bool callbacks) {
    // Odd Yoyo passes are mirrored: with duration 4, a step from 1 to 2 moves the children from 3
    // to 2.
    const bool forward = loopType_ != LoopType::Yoyo || pass % 2 == 0;
    Move(forward ? from : duration_ - from, forward ? to : duration_ - to, callbacks);
    freshPass_ = false;
}

void SequenceCore::Move(double from, double to, bool callbacks) {
    const bool forward = to >= from;
    const size_t count = entries_.size();
    for (size_t n = 0; n < count && !killed_; ++n) {
        const Entry& entry = entries_[forward ? n : count - 1 - n];
        if (!entry.tween) {
            if (!callbacks) continue;
            const double t = entry.start;
            // The end of a step counts but its start doesn't, so a callback at 1.0 fires on 0.5 to
            // 1.0 and not again on 1.0 to 1.5. A fresh pass includes its start, or a callback at 0
            // would be missed.
            const bool crossed = forward ? (t > from || (freshPass_ && t >= from)) && t <= to
                                         : (t < from || (freshPass_ && t <= from)) && t >= to;
            if (crossed && !Invoke(entry.callback, "sequence callback")) return;
            continue;
        }
        TweenCore& child = *entry.tween;
        if (child.killed_) continue;
        const double local = to - entry.start;
        if (forward) {
            if (local < 0.0) continue;
            if (child.completed_ && local >= child.FullDuration()) continue;
        } else if (!child.started_) {
            continue;
        }
        auto keep = entry.tween;  // a callback may drop the sequence's last reference
        // Moving back past a child's start makes local negative; the clamp returns the child to
        // its own beginning.
        child.GotoTime(std::max(0.0, local), callbacks);
    }
}

void SequenceCore::OnKilled() {
    for (auto& entry : entries_) {
        if (entry.tween) entry.tween->KillQuietly();
    }
}

}  // namespace engine::detail
