#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game_data/remote_options/FirebaseRemoteOptionsMonitor.h"
#include "game_data/remote_options/FirebaseService.h"
#include "game_data/remote_options/RemoteConfig.h"

#include <memory>

namespace Managers {

// The game's remote options for the whole run: made on first use, it pushes the defaults,
// starts the suite and, once the fetched values are in, tells its listeners. Readers take
// CurrentConfig() when they need a value and see the defaults until then.
class RemoteConfigManager {
public:
    using Options = Integration::RemoteConfig::RemoteConfig;

    // The options of the running engine's game: made (and fetched) on first use in each engine,
    // so a run never reads what an earlier engine's game fetched.
    static RemoteConfigManager& Instance();
    // Whether the fetched values have arrived once.
    static bool IsInitialized();
    // Forgets the singleton (after Dispose); the next Instance() starts anew. For shutdown and tests.
    static void DestroyInstance();

    // Only makes sure the instance, and so the fetch, has started.
    void PreInit() {}

    Options& CurrentConfig() { return remoteConfigService_->CurrentValue(); }
    Integration::RemoteConfig::OptionsMonitor::FirebaseRemoteOptionsMonitor<Options>& RemoteConfigService() {
        return *remoteConfigService_;
    }

    engine::Event<> OnUpdated;
    engine::Event<> OnInitialized;

    void Dispose();
    ~RemoteConfigManager();

private:
    RemoteConfigManager();
    void Init();
    void OnOptionsUpdated();

    static inline std::unique_ptr<RemoteConfigManager> instance_;
    static inline bool isInitialized_ = false;

    static bool OfTheRunningEngine();

    uint64_t engineSerial_ = 0;
    std::unique_ptr<Integration::FirebaseService> firebaseService_;
    std::unique_ptr<Integration::RemoteConfig::OptionsMonitor::FirebaseRemoteOptionsMonitor<Options>>
        remoteConfigService_;
    engine::Subscription monitorSubscription_;
};

}  // namespace Managers
