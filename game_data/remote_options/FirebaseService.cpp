/*
 * Runs the dependency check and turns its answer into flags and events on the main thread.
 */
#include "game_data/remote_options/FirebaseService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "sdk/remoteconfig/AppServices.h"

namespace Integration {

void FirebaseService::Init() {
    std::weak_ptr<int> alive = alive_;
    sdk::AppServices::CheckDependenciesAsync([this, alive](sdk::DependencyStatus status) {
        // Worker thread: touch nothing here; the main thread takes it from the queue.
        engine::MainThread::Post([this, alive, status] {
            // The token dies with the service, so an answer that comes after its destruction is
            // dropped before this is used.
            if (alive.expired()) return;
            OnDependencyStatus(status);
        });
    });
}

void FirebaseService::OnDependencyStatus(sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) {
        // Both flags are set before either event, so a handler that checks them sees true.
        isFirebaseInitialized_ = true;
        IsFirebaseInit = true;
        OnInitialize.Raise();
        OnInit.Raise();
        return;
    }
    // No event is raised on failure, so an options monitor waiting for OnInitialize is not told to
    // fetch.
    engine::Log::Error("Could not resolve all Firebase dependencies: {}", sdk::ToString(status));
    isFirebaseInitialized_ = false;
    IsFirebaseInit = false;
}

}  // namespace Integration
