/*
 * Collects functions from any thread under a mutex and runs them, in posting order, on the thread
 * that calls Drain.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {
namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

size_t MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole queue and then unlocking lets the work call Post without deadlock;
        // Clear no longer reaches this batch.
        batch.swap(queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("Exception in main-thread work: {}", e.what());
        } catch (...) {
            Log::Error("Exception in main-thread work: unknown");
        }
    }
    // Work that threw is counted too.
    return batch.size();
}

size_t MainThread::Pending() {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}

}  // namespace engine
