#pragma once

#include "engine/motion/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of nested tweens and callbacks. The sequence owns its nested tweens and moves
// them itself; they never run on their own.
class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        Callback callback;
    };

    // Both return false (after logging) when the tween can't join this sequence.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween, bool asAppend, bool asJoin);
    bool InsertCallback(double at, Callback callback);
    void AppendInterval(double interval);
    void PrependInterval(double interval);
    bool CheckOpen(const char* what) const;

    const std::vector<Entry>& Entries() const { return entries_; }

protected:
    bool Startup() override;
    void Render(int64_t pass, double from, double to, bool callbacks) override;
    void BeginPass(int64_t pass) override;
    void OnKilled() override;

private:
    void Move(double from, double to, bool callbacks);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    bool freshPass_ = true;  // a callback at the pass's first position still has to fire
};

}  // namespace engine::detail
