#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread. Any thread may post; the engine drains the queue at the
// start of each frame, before input.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    static size_t Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace engine
