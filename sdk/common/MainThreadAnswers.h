#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

// The answers a service stand-in owes its caller, given on the main thread at the start of a
// later frame (never inside the call that asked), after a delay in real seconds. Answers not
// yet given when the owner goes away are dropped with it.
class MainThreadAnswers {
public:
    MainThreadAnswers();
    MainThreadAnswers(const MainThreadAnswers&) = delete;
    MainThreadAnswers& operator=(const MainThreadAnswers&) = delete;

    void After(double delaySeconds, std::function<void()> answer);
    size_t Pending() const { return pending_.size(); }
    void Clear() { pending_.clear(); }

private:
    struct Entry {
        double due;
        uint64_t sequence;
        std::function<void()> answer;
    };
    void RunDue();

    std::vector<Entry> pending_;
    uint64_t nextSequence_ = 0;
    engine::Subscription system_;
};

}  // namespace sdk
