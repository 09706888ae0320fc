/*
 * Ties event sending to the readiness of a separate FacebookManager. Awake subscribes to the
 * manager's initialised value; when it turns true, the waiting events are sent if consent allows,
 * and the collection switches are set. A missing manager counts as not ready, so events stay
 * queued under the base class rules.
 */
#include "services/analytics/FacebookAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "sdk/social/SocialEvents.h"
#include "services/analytics/FacebookManager.h"

#include <nlohmann/json.hpp>

using Orvik::Analytics::Facebook::FacebookManager;

FacebookAnalyticsManager::~FacebookAnalyticsManager() { m_disposable.Dispose(); }

void FacebookAnalyticsManager::Inject(engine::Container& container) {
    AnalyticsManager::Inject(container);
    if (auto manager = container.TryResolve<FacebookManager>()) SetFacebookManager(manager.get());
}

void FacebookAnalyticsManager::SetFacebookManager(FacebookManager* manager) { m_facebookManager = engine::Ref<FacebookManager>(manager); }

FacebookManager* FacebookAnalyticsManager::Manager() const {
    // The injected or given manager comes first; the singleton is the fallback when that reference
    // yields null.
    if (auto* manager = m_facebookManager.Get()) return manager;
    return FacebookManager::Instance();
}

void FacebookAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    auto* manager = Manager();
    if (!manager) {
        engine::Log::Error("FacebookAnalyticsManager: no FacebookManager; its events wait");
        return;
    }
    // The callback captures this, so the subscription must end before the sink does; both
    // OnDestroy and the destructor dispose of it.
    m_disposable = manager->IsInitialized().Subscribe([this](const bool& initialized) {
        if (!initialized) return;
        OnInitialized();
        ApplySwitches();
    });
}

void FacebookAnalyticsManager::OnDestroy() { m_disposable.Dispose(); }

bool FacebookAnalyticsManager::IsInitialized() const {
    auto* manager = Manager();
    return manager && manager->IsInitialized().Value();
}

void FacebookAnalyticsManager::ApplySwitches() {
    auto* manager = Manager();
    if (!manager) return;
    // Awaiting also turns both switches off; only Enabled turns them on.
    const bool sharing = IsSendAllowed();
    manager->Sdk().SetAutoLogAppEventsEnabled(sharing);
    manager->Sdk().SetAdvertiserIdCollectionEnabled(sharing);
}

void FacebookAnalyticsManager::OnShareAnalyticsDataValueSet(Status status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Before the SDK is ready the switches are left alone. The subscription made in Awake sets
    // them later from the status stored by then.
    if (IsInitialized()) ApplySwitches();
}

void FacebookAnalyticsManager::SendEvent(const std::string& customEvent, const Parameters& customEventParams) {
    auto* manager = Manager();
    if (!manager) return;
    manager->Sdk().LogAppEvent(customEvent, 0.f, Orvik::Core::Platform::Analytics::ToJsonProperties(customEventParams));
}
