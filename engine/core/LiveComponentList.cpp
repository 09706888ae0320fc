/*
 * Keeps components sorted by execution order, then sequence, while passes walk them by index. Add
 * appends to a side list and Remove nulls a slot, so indexes hold during a pass; when the
 * outermost Pass opens or closes, MergeAdded drops the holes and folds the additions in. Each
 * component stores its list and slot, so removal needs no search.
 */
#include "engine/core/LiveComponentList.h"

#include <algorithm>

namespace engine {

LiveComponentList::Pass::Pass(LiveComponentList& l) : list(l) {
    // An inner pass must not merge, because the outer one is still walking live_ by index.
    if (list.passes_++ == 0) list.MergeAdded();
}

LiveComponentList::Pass::~Pass() {
    if (--list.passes_ == 0) list.MergeAdded();
}

void LiveComponentList::Add(Component& c) {
    c.listed_ = Component::Listed::Added;
    c.listSlot_ = added_.size();
    added_.push_back(&c);
}

void LiveComponentList::Remove(Component& c) {
    auto& list = c.listed_ == Component::Listed::Live ? live_ : added_;
    // The slot must still hold this very component, so a second Remove changes nothing.
    if (c.listed_ != Component::Listed::No && c.listSlot_ < list.size() && list[c.listSlot_] == &c) {
        list[c.listSlot_] = nullptr;
        if (&list == &live_) holes_ = true;
    }
    c.listed_ = Component::Listed::No;
}

size_t LiveComponentList::Count() const {
    size_t n = 0;
    for (auto* c : live_) n += c ? 1 : 0;
    for (auto* c : added_) n += c ? 1 : 0;
    return n;
}

bool LiveComponentList::AddedSince(size_t index) const {
    return std::any_of(added_.begin() + std::min(index, added_.size()), added_.end(),
                       [](const Component* c) { return c != nullptr; });
}

void LiveComponentList::Compact() {
    if (!holes_) return;
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->listSlot_ = i;
    holes_ = false;
}

void LiveComponentList::MergeAdded() {
    Compact();
    std::erase(added_, nullptr);
    if (added_.empty()) return;
    // Sequences rise in the order of adding, so a stable sort by execution order is enough.
    std::stable_sort(added_.begin(), added_.end(), Before);
    const size_t firstNew = live_.size();
    // With live orders 0 and 5, a new 5 is simply appended, while a new 3 needs the merge and then
    // fresh slots for the whole list.
    const bool appendOnly = firstNew == 0 || !Before(added_.front(), live_.back());
    live_.insert(live_.end(), added_.begin(), added_.end());
    added_.clear();
    if (!appendOnly) std::inplace_merge(live_.begin(), live_.begin() + firstNew, live_.end(), Before);
    for (size_t i = appendOnly ? firstNew : 0; i < live_.size(); ++i) {
        live_[i]->listed_ = Component::Listed::Live;
        live_[i]->listSlot_ = i;
    }
}

bool LiveComponentList::Before(const Component* a, const Component* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->sequence_ < b->sequence_;
}

}  // namespace engine
