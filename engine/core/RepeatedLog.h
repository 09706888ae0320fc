#pragma once

#include <cstddef>

namespace engine {

// One message that can repeat without end (an event dropped at every frame): the first time is
// logged as it stands, and after that only the count, at 10, 100, 1,000, 10,000 and then every
// further 10,000 times, so a long run's log tells how often without a line each time.
class RepeatedLog {
public:
    static constexpr size_t kEvery = 10'000;

    // Counts one more time; whether this one is to be logged.
    bool Next() {
        ++count_;
        if (count_ >= kEvery) return count_ % kEvery == 0;
        for (size_t at = 1; at < kEvery; at *= 10) {
            if (count_ == at) return true;
        }
        return false;
    }
    // How many times so far.
    size_t Count() const { return count_; }
    void Reset() { count_ = 0; }

private:
    size_t count_ = 0;
};

}  // namespace engine
