#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/TypeList.h"
#include "engine/motion/reactive/ReactiveProperty.h"
#include "sdk/remoteconfig/DependencyStatus.h"
#include "services/analytics/IFirebaseReadiness.h"

#include <map>
#include <memory>
#include <string>

class FirebaseConfig;
namespace sdk {
class HostedSuite;
class RemoteConfig;
}  // namespace sdk

// Starts the hosted app-services suite for the whole run: the dependency check, the default
// app, crash reports, the messaging device token (kept under "firebase_device_token", never
// logged), the installation token and the fetch of the framework's remote configuration.
class FirebaseManager : public engine::Component, public IFirebaseReadiness {
public:
    using Interfaces = engine::TypeList<IFirebaseReadiness>;
    static constexpr const char* kDeviceTokenKey = "firebase_device_token";

    static FirebaseManager* Instance() { return s_instance.Get(); }

    ~FirebaseManager() override;

    void Inject(engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const engine::rx::ReactiveProperty<bool>& IsReady() const override { return m_isReady; }
    const engine::rx::ReactiveProperty<bool>& IsFetched() const { return m_isFetched; }
    const engine::rx::ReactiveProperty<bool>& IsFetchTried() const { return m_isFetchTried; }
    const engine::rx::ReactiveProperty<bool>& IsDeviceTokenReceived() const { return m_isDeviceTokenReceived; }

    // The remote configuration's value for `key` as text ("" for a key it does not know).
    std::string GetConfig(const std::string& key) const;
    void SetDefaultValue(const std::string& key, const std::string& value) { m_defaultConfigs[key] = value; }
    std::string GetDefaultConfig(const std::string& key) const;
    std::string GroupID() const;

    // Maps the remote values onto every remote-configurable settings asset in memory.
    void UpdateConfigs(bool isTimeOut);
    void HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                 const std::string& appliedValue);

    engine::Event<bool> EventOnConfigUpdated;
    engine::Event<const std::map<std::string, std::string>&> EventOnConfigIssue;

    const FirebaseConfig* Config() const { return config_.get(); }
    void SetConfig(std::shared_ptr<FirebaseConfig> config) { config_ = std::move(config); }
    void SetSuite(std::shared_ptr<sdk::HostedSuite> suite) { suite_ = std::move(suite); }
    void SetRemoteConfig(std::shared_ptr<sdk::RemoteConfig> remoteConfig) { remoteConfig_ = std::move(remoteConfig); }
    sdk::HostedSuite& Suite();
    sdk::RemoteConfig& Remote() const;
    bool HasApp() const { return FirebaseApp; }

private:
    static inline engine::Ref<FirebaseManager> s_instance;

    void OnDependencyStatus(sdk::DependencyStatus status);
    void GiveUp();
    void OnDeviceToken(const std::string& token);
    void FetchConfigs();

    std::shared_ptr<FirebaseConfig> config_;
    std::shared_ptr<sdk::HostedSuite> suite_;
    std::shared_ptr<sdk::RemoteConfig> remoteConfig_;
    bool FirebaseApp = false;
    engine::rx::ReactiveProperty<bool> m_isReady{false};
    engine::rx::ReactiveProperty<bool> m_isFetched{false};
    engine::rx::ReactiveProperty<bool> m_isFetchTried{false};
    engine::rx::ReactiveProperty<bool> m_isDeviceTokenReceived{false};
    std::map<std::string, std::string> m_defaultConfigs;
    engine::Subscription tokenSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
