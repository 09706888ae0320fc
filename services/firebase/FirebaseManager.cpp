/*
 * Runs the backend start-up as a chain of callbacks: Start checks the dependencies,
 * OnDependencyStatus sets up the app and asks for the tokens, and the installation token's answer
 * starts FetchConfigs. Progress is published through reactive flags, which the loading step reads.
 * Fetched values reach the settings assets only when UpdateConfigs is called. The callbacks can
 * arrive after the component is gone, so each tests a weak copy of alive_ before it touches the
 * manager.
 */
#include "services/firebase/FirebaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/analytics/AnalyticsType.h"
#include "sdk/hostedsuite/HostedSuite.h"
#include "sdk/remoteconfig/AppServices.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/firebase/ConfigMapper.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseExtensions.h"

#include <exception>

FirebaseManager::~FirebaseManager() = default;

void FirebaseManager::Inject(engine::Container& container) {
    // Settings or a suite handed over earlier through the setters win over what the container
    // holds.
    if (!config_) config_ = container.TryResolve<FirebaseConfig>();
    if (!suite_) suite_ = container.TryResolve<sdk::HostedSuite>();
}

sdk::HostedSuite& FirebaseManager::Suite() {
    // Made on first use, inside the running engine, whose frames give its answers.
    if (!suite_) suite_ = std::make_shared<sdk::HostedSuite>(sdk::HostedSuiteSettings::LoadDefault());
    return *suite_;
}

sdk::RemoteConfig& FirebaseManager::Remote() const {
    // Without an instance of its own the manager shares the SDK's default one.
    return remoteConfig_ ? *remoteConfig_ : sdk::RemoteConfig::DefaultInstance();
}

void FirebaseManager::Awake() {
    s_instance = engine::Ref<FirebaseManager>(this);
    if (!config_) {
        engine::Log::Error("FirebaseManager: no FirebaseConfig is bound; the code defaults are used");
        config_ = std::make_shared<FirebaseConfig>();
    }
    if (!GetTransform().Parent()) engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void FirebaseManager::Start() {
    // The weak pointer expires together with the member alive_, so a late answer is dropped before
    // the captured this is used.
    std::weak_ptr<bool> alive = alive_;
    sdk::AppServices::CheckDependenciesOnMainThread([this, alive](sdk::DependencyStatus status) {
        if (!alive.expired()) OnDependencyStatus(status);
    });
}

void FirebaseManager::OnDestroy() { tokenSubscription_.Unsubscribe(); }

// Ends the waiting after a failed start. The fetch counts as tried but not fetched, which the
// loading step passes on as a timeout, and the token flag is set although no token came, so the
// step need not sit out its token deadline.
void FirebaseManager::GiveUp() {
    m_isReady.SetValue(false);
    m_isFetchTried.SetValue(true);
    m_isDeviceTokenReceived.SetValue(true);
}

void FirebaseManager::OnDependencyStatus(sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
        engine::Log::Warning("Could not resolve all Firebase dependencies: {}", sdk::ToString(status));
        GiveUp();
        return;
    }
    // Readiness is announced before the app is set up; an exception below takes it back through
    // GiveUp.
    m_isReady.SetValue(true);
    try {
        Suite().GetDefaultApp();
        FirebaseApp = true;
        Suite().SetLogLevel(sdk::HostedSuite::LogLevel::Error);
        Suite().SetCrashCollectionEnabled(true);
        std::weak_ptr<bool> alive = alive_;
        tokenSubscription_ = Suite().SubscribeTokenReceived([this, alive](const std::string& token) {
            if (!alive.expired()) OnDeviceToken(token);
        });
    } catch (const std::exception& e) {
        engine::Log::Error("Error occured while try get FirebaseApp. See console for details");
        engine::Log::Debug("FirebaseManager: {}", e.what());
        FirebaseApp = false;
        GiveUp();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The answer only chooses the log line: the fetch starts whether or not the token was
    // obtained.
    Suite().GetInstallationToken(true, [this, alive](bool success, const std::string&) {
        if (alive.expired()) return;
        // The token itself is never written to the log.
        if (success) engine::Log::Info("Firebase installation token received");
        else engine::Log::Warning("Firebase installation token could not be obtained");
        // With remote configuration switched off, IsFetchTried stays false on this path. The
        // loading step checks the same setting and does not wait for the flag.
        if (config_->IsRemoteConfigEnable()) FetchConfigs();
    });
}

void FirebaseManager::FetchConfigs() {
    std::weak_ptr<bool> alive = alive_;
    Remote().FetchAsync(0.0, [this, alive](sdk::TaskStatus fetchStatus) {
        if (alive.expired()) return;
        // Activation follows a failed fetch too, and its own result is ignored. Only a faulted
        // fetch clears m_isFetched.
        Remote().ActivateAsync([this, alive, fetchStatus](bool) {
            if (alive.expired()) return;
            m_isFetched.SetValue(fetchStatus != sdk::TaskStatus::Faulted);
            if (m_isFetched.Value()) {
                // Read after activation, when the newly fetched values are in effect.
                const std::string group = GetConfig(config_->GroupIdKey);
                if (!group.empty()) {
                    Orvik::Core::Platform::Analytics::AnalyticsParameters parameters;
                    parameters["segment_name"] = group;
                    OrvikAdsAnalytics::Instance()->CustomEvent(
                        "ab_segment", parameters, Orvik::Core::Platform::Analytics::AnalyticsType::Amplitude, false);
                }
            }
            // Set last, because the loading step reads IsFetched as soon as it sees this flag; in
            // the reverse order a good fetch could be mapped as a timeout.
            m_isFetchTried.SetValue(true);
        });
    });
}

void FirebaseManager::OnDeviceToken(const std::string& token) {
    // The token itself is never written to the log.
    engine::Log::Info("Firebase messaging device token received");
    m_isDeviceTokenReceived.SetValue(true);
    engine::PlayerPrefs::SetString(kDeviceTokenKey, token);
}

std::string FirebaseManager::GetConfig(const std::string& key) const { return Remote().GetValue(key).StringValue(); }

// These are the texts ConfigMapper applied earlier in the run, so the map starts empty and fills
// as assets are mapped.
std::string FirebaseManager::GetDefaultConfig(const std::string& key) const {
    auto it = m_defaultConfigs.find(key);
    return it == m_defaultConfigs.end() ? std::string() : it->second;
}

std::string FirebaseManager::GroupID() const { return m_isReady.Value() ? GetConfig(config_->GroupIdKey) : ""; }

void FirebaseManager::UpdateConfigs(bool isTimeOut) {
    if (!config_->IsRemoteConfigEnable()) return;
    for (auto* config : FirebaseExtensions::GetAllRemoteConfigs()) ConfigMapper::SetRemappedData(*config, *this);
    // Raised after all assets are mapped, so listeners have the issues by then. It is raised even
    // when the backend is not ready and the mapper changed nothing, which lets a timeout still be
    // logged.
    EventOnConfigUpdated.Raise(isTimeOut);
}

void FirebaseManager::HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                              const std::string& appliedValue) {
    EventOnConfigIssue.Raise(std::map<std::string, std::string>{
        {"parameter_name", parameterName}, {"received_value", receivedValue}, {"applied_value", appliedValue}});
}
