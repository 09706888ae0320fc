/*
 * Keeps one options manager per engine run and passes the monitor's updates on to the game's
 * listeners. Instance() replaces a manager whose engineSerial_ differs from the current engine's,
 * then Init() wires the new one up. The instance and the ready flag are both static, so they are
 * reset together.
 */
#include "game_data/remote_options/RemoteConfigManager.h"

#include "engine/core/EngineState.h"

namespace Managers {

bool RemoteConfigManager::OfTheRunningEngine() {
    return instance_ && instance_->engineSerial_ == engine::EngineState::Current().serial;
}

bool RemoteConfigManager::IsInitialized() { return OfTheRunningEngine() && isInitialized_; }

RemoteConfigManager& RemoteConfigManager::Instance() {
    // One made under an engine that has ended (or another one) answers to that engine's loop.
    if (instance_ && !OfTheRunningEngine()) DestroyInstance();
    if (!instance_) {
        // Stored before Init() runs, so a call to Instance() from inside Init() finds this object.
        instance_.reset(new RemoteConfigManager());
        instance_->Init();
    }
    return *instance_;
}

void RemoteConfigManager::DestroyInstance() {
    if (instance_) instance_->Dispose();
    instance_.reset();
    isInitialized_ = false;
}

RemoteConfigManager::RemoteConfigManager()
    : firebaseService_(std::make_unique<Integration::FirebaseService>()),
      remoteConfigService_(
          std::make_unique<Integration::RemoteConfig::OptionsMonitor::FirebaseRemoteOptionsMonitor<Options>>(
              *firebaseService_, sdk::RemoteConfig::DefaultInstance())) {
    isInitialized_ = false;
    engineSerial_ = engine::EngineState::Current().serial;
}

RemoteConfigManager::~RemoteConfigManager() { Dispose(); }

void RemoteConfigManager::Init() {
    remoteConfigService_->Initialize();
    // Subscribing before firebaseService_->Init() lets an update raised during that call reach
    // OnOptionsUpdated().
    monitorSubscription_ = remoteConfigService_->OnUpdated().Subscribe(
        [this](auto*, const Integration::RemoteConfig::OptionsMonitor::OptionsUpdateArgs&) { OnOptionsUpdated(); });
    firebaseService_->Init();
}

void RemoteConfigManager::OnOptionsUpdated() {
    OnUpdated.Raise();
    if (!isInitialized_) {
        // Set before the event, so OnInitialized listeners find the flag true; on the first
        // update, OnUpdated listeners still find it false.
        isInitialized_ = true;
        OnInitialized.Raise();
    }
}

void RemoteConfigManager::Dispose() {
    monitorSubscription_.Unsubscribe();
    if (remoteConfigService_) remoteConfigService_->Dispose();
}

}  // namespace Managers
