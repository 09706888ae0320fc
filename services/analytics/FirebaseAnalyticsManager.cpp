/*
 * Feeds analytics events to the app-analytics SDK once the readiness source reports true. Start
 * either finds the source ready and goes on at once, or subscribes and waits for a change; both
 * ways end in OnInitialized, which sets the collection switch and then runs the base class.
 * SendEvent converts the parameters to typed values and logs them.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "sdk/appanalytics/AppAnalytics.h"
#include "services/analytics/IFirebaseReadiness.h"
#include "services/analytics/ParameterConversion.h"

FirebaseAnalyticsManager::~FirebaseAnalyticsManager() { m_initDisposable.Dispose(); }

void FirebaseAnalyticsManager::Inject(engine::Container& container) {
    AnalyticsManager::Inject(container);
    // Anything handed in earlier through the setters is kept; the container only fills the gaps.
    if (!m_firebaseManager) m_firebaseManager = container.TryResolve<IFirebaseReadiness>();
    if (!sdk_) sdk_ = container.TryResolve<sdk::AppAnalytics>();
}

sdk::AppAnalytics& FirebaseAnalyticsManager::Sdk() {
    // With no injected or preset SDK, one is made on first use and then kept.
    if (!sdk_) sdk_ = std::make_shared<sdk::AppAnalytics>();
    return *sdk_;
}

void FirebaseAnalyticsManager::Start() {
    if (!m_firebaseManager) {
        engine::Log::Error("FirebaseAnalyticsManager: nothing reports the hosted suite ready; its events wait");
        return;
    }
    if (IsInitialized()) {
        // Events queued before start while the suite came up are sent now rather than never.
        OnInitialized();
        return;
    }
    bool current = true;
    // The handler captures this, so the subscription has to end before the object does; OnDestroy
    // and the destructor both see to it.
    m_initDisposable = m_firebaseManager->IsReady().Subscribe([this, current](const bool&) mutable {
        // The first value is the present one; only later changes count.
        if (current) {
            current = false;
            return;
        }
        OnInitialized();
    });
}

void FirebaseAnalyticsManager::OnDestroy() { m_initDisposable.Dispose(); }

bool FirebaseAnalyticsManager::IsInitialized() const {
    return m_firebaseManager && m_firebaseManager->IsReady().Value();
}

// The switch is set before the base class runs, because that step sends the waiting events.
void FirebaseAnalyticsManager::OnInitialized() {
    Sdk().SetAnalyticsCollectionEnabled(IsSendAllowed());
    AnalyticsManager::OnInitialized();
}

void FirebaseAnalyticsManager::OnShareAnalyticsDataValueSet(Status status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Before readiness the SDK is left alone; OnInitialized applies the consent state later.
    if (IsInitialized()) Sdk().SetAnalyticsCollectionEnabled(IsSendAllowed());
}

void FirebaseAnalyticsManager::SendEvent(const std::string& customEvent, const Parameters& customEventParams) {
    if (!IsInitialized()) return;
    std::vector<sdk::AppAnalytics::Parameter> parameters;
    parameters.reserve(customEventParams.size());
    for (const auto& [key, value] : customEventParams) parameters.push_back({key, ParameterConversion::ToTyped(value)});
    Sdk().LogEvent(customEvent, std::move(parameters));
}
