#pragma once

#include "sdk/remoteconfig/DependencyStatus.h"

#include <functional>

namespace sdk {

// Stand-in for the hosted app-services suite's start: the dependency check. Like the real
// suite's task continuation, the answer is given on a worker thread, not the main thread;
// callers hand it on themselves. The status answered is scripted (settings or tests).
class AppServices {
public:
    static void CheckDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // The same check for callers that continue on the main thread: the answer comes at the
    // start of the next frame, never inside this call.
    static void CheckDependenciesOnMainThread(std::function<void(DependencyStatus)> continuation);
    static void SetDependencyStatus(DependencyStatus status);
    static DependencyStatus ScriptedDependencyStatus();
    // Back to the status of the settings.
    static void ClearScriptedStatus();
    // Blocks until every answer already asked for has been given (tests, shutdown).
    static void WaitForPendingChecks();
    static int CheckCount();
};

}  // namespace sdk
