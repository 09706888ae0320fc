/*
 * Holds callbacks until their due time and runs them from a frame-start hook. After stamps each
 * one with a due time and a sequence number; RunDue takes out those that are due, sorts them and
 * calls them.
 */
#include "sdk/common/MainThreadAnswers.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sdk {

MainThreadAnswers::MainThreadAnswers() {
    system_ = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default, [this] { RunDue(); });
}

void MainThreadAnswers::After(double delaySeconds, std::function<void()> answer) {
    if (!answer) return;
    const double due = engine::Time::RealtimeSinceStartup() + std::max(0.0, delaySeconds);
    pending_.push_back({due, nextSequence_++, std::move(answer)});
}

void MainThreadAnswers::RunDue() {
    if (pending_.empty()) return;
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<Entry> due;
    auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                            [now](const Entry& e) { return e.due <= now; });
    due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
    // Due entries leave pending_ before any runs, because an answer may call After and grow that
    // vector.
    pending_.erase(pending_.begin(), firstLater);
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        // Equal due times keep the order of asking.
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Answers asked for while these run wait for a later frame.
    for (auto& entry : due) entry.answer();
}

}  // namespace sdk
