#pragma once

#include "engine/core/Event.h"
#include "sdk/remoteconfig/DependencyStatus.h"

#include <memory>

namespace Integration {

// Starts the hosted app-services suite for the game's remote options: runs the dependency
// check and tells when the suite is usable. The check answers on a worker thread; the answer
// is handed to the main thread before any flag is set or any event raised.
class FirebaseService {
public:
    FirebaseService() = default;
    ~FirebaseService() = default;
    FirebaseService(const FirebaseService&) = delete;
    FirebaseService& operator=(const FirebaseService&) = delete;

    void Init();

    bool IsFirebaseInitialized() const { return isFirebaseInitialized_; }
    engine::Event<> OnInitialize;

    static inline bool IsFirebaseInit = false;
    static inline engine::Event<> OnInit;

private:
    void OnDependencyStatus(sdk::DependencyStatus status);

    bool isFirebaseInitialized_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Integration
