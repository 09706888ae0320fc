/*
 * Answers dependency checks with a status fixed at the moment of asking: the scripted one if set,
 * otherwise the one from the remote-config settings. The answer runs either on a new worker thread
 * or as a task posted to the main thread. One shared state holds the script, the workers and the
 * call count.
 */
#include "sdk/remoteconfig/AppServices.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "sdk/remoteconfig/RemoteConfig.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sdk {
namespace {

// The mutex guards workers and scripted; checks is atomic and is used without it. The destructor
// joins because destroying a joinable std::thread ends the program.
struct State {
    std::mutex mutex;
    std::vector<std::thread> workers;
    std::optional<DependencyStatus> scripted;
    std::atomic<int> checks{0};
    ~State() {
        for (auto& w : workers) {
            if (w.joinable()) w.join();
        }
    }
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void AppServices::CheckDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Has to come before the lock below: ScriptedDependencyStatus takes the same mutex, which is
    // not recursive.
    const DependencyStatus status = ScriptedDependencyStatus();
    State& s = Shared();
    ++s.checks;
    std::lock_guard lock(s.mutex);
    s.workers.emplace_back([status, continuation = std::move(continuation)] {
        if (!continuation) return;
        // An exception leaving a thread's function would end the program, so standard ones are
        // logged here.
        try {
            continuation(status);
        } catch (const std::exception& e) {
            engine::Log::Error("Exception in dependency check continuation: {}", e.what());
        }
    });
}

// Adds no worker, so WaitForPendingChecks does not wait for these answers.
void AppServices::CheckDependenciesOnMainThread(std::function<void(DependencyStatus)> continuation) {
    const DependencyStatus status = ScriptedDependencyStatus();
    ++Shared().checks;
    engine::MainThread::Post([status, continuation = std::move(continuation)] {
        if (continuation) continuation(status);
    });
}

void AppServices::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(Shared().mutex);
    Shared().scripted = status;
}

void AppServices::ClearScriptedStatus() {
    std::lock_guard lock(Shared().mutex);
    Shared().scripted.reset();
}

// The lock covers just the scripted value and is released before the remote config is asked.
DependencyStatus AppServices::ScriptedDependencyStatus() {
    {
        std::lock_guard lock(Shared().mutex);
        if (Shared().scripted) return *Shared().scripted;
    }
    return RemoteConfig::DefaultInstance().Settings().dependencyStatus;
}

void AppServices::WaitForPendingChecks() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(Shared().mutex);
        // Taken out under the lock but joined outside it, so a continuation that starts another
        // check can still get the mutex. A check added after the swap is left for the next call.
        workers.swap(Shared().workers);
    }
    for (auto& w : workers) {
        if (w.joinable()) w.join();
    }
}

int AppServices::CheckCount() { return Shared().checks.load(); }

}  // namespace sdk
