#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <vector>

namespace engine {

// The live components in hook order: execution order first, then the order they were added.
// Every hook pass of the frame is one Broadcast over it. Components added during a pass wait
// in a side list and are merged in before the next outermost pass (one sort and merge per
// batch, so loading a scene does not shift the list once per component); removed ones leave a
// hole that is compacted when no pass is running.
class LiveComponentList {
public:
    void Add(Component& component);
    void Remove(Component& component);
    size_t Count() const;

    // Calls `call(component)` for each component listed when the pass began that
    // `eligible(component)` accepts at the moment it is reached. A pass may run inside another.
    // Returns whether the calls added components (they are listed for the next pass).
    template <class Eligible, class Call>
    bool Broadcast(Eligible&& eligible, Call&& call) {
        Pass pass(*this);
        const size_t addedBefore = added_.size();
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = live_[i];
            if (c && eligible(*c)) call(*c);
        }
        return AddedSince(addedBefore);
    }

    static bool Before(const Component* a, const Component* b);

private:
    struct Pass {
        explicit Pass(LiveComponentList& list);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        LiveComponentList& list;
    };
    bool AddedSince(size_t index) const;
    void MergeAdded();
    void Compact();

    std::vector<Component*> live_;
    std::vector<Component*> added_;
    int passes_ = 0;
    bool holes_ = false;
};

}  // namespace engine
