/*
 * Passes events through flag, consent and readiness checks, then on to the sink's SendEvent or
 * into a bounded queue. The queue is drained when consent and readiness are both present, by
 * OnShareAnalyticsDataValueSet or OnInitialized, whichever comes second. Drained events go through
 * Intake again, so the same rules hold for them.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "services/analytics/OrvikAdsAnalytics.h"

namespace Orvik::Ads {

AnalyticsManager::~AnalyticsManager() {
    // Covers destruction without a prior OnDisable. After OnDisable the weak reference is empty,
    // so the sink does not unregister twice; a hub that is already gone is skipped too.
    if (auto hub = registeredHub_.lock()) hub->UnregisterAnalyticsManager(this);
}

void AnalyticsManager::Inject(engine::Container& container) {
    // With no status bound, SendStatus keeps its Awaiting default and events are queued.
    if (auto status = container.TryResolve<Status>()) SendStatus = *status;
}

void AnalyticsManager::Awake() {
    if (!GetTransform().Parent()) engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void AnalyticsManager::OnEnable() {
    auto hub = OrvikAdsAnalytics::Instance();
    registeredHub_ = hub;
    hub->RegisterAnalyticsManager(this);
}

void AnalyticsManager::OnDisable() {
    if (auto hub = registeredHub_.lock()) hub->UnregisterAnalyticsManager(this);
    registeredHub_.reset();
}

const char* AnalyticsManager::FlagName() const {
    switch (AnalyticsType()) {
        case Flags::Facebook: return "facebook";
        case Flags::Firebase: return "firebase";
        case Flags::Appsflyer: return "appsflyer";
        case Flags::Amplitude: return "amplitude";
        default: return "custom";
    }
}

void AnalyticsManager::Intake(const Event& analyticsEvent, Flags analyticsType, std::string* eventText) {
    if (!Orvik::Core::Platform::Analytics::HasFlag(analyticsType, AnalyticsType())) return;
    // Tested before the queue is reached, otherwise events refused by the user would pile up and
    // go out if consent were given later.
    if (SendStatus == Status::Disabled) return;
    if (IsSendAllowed() && IsInitialized()) {
        SendEvent(analyticsEvent.Name(), analyticsEvent.Parameters());
        if (!eventText) {
            engine::Log::Info("[event_{}] {}", FlagName(), analyticsEvent.ToString());
            return;
        }
        if (eventText->empty()) *eventText = analyticsEvent.ToString();
        engine::Log::Info("[event_{}] {}", FlagName(), *eventText);
        return;
    }
    if (AwaitingAnalyticsEvents.size() >= kMaxAwaitingEvents) {
        // Next() gates only the log line; the erase below happens at each overflow. With 5000
        // events waiting, a new one removes the first, leaving 4999, and is then appended, so the
        // order of arrival is kept.
        if (dropped_.Next()) {
            engine::Log::Error("[event_{}] {} events wait for the service or for consent; the oldest is dropped "
                               "({} dropped so far in this run)",
                               FlagName(), AwaitingAnalyticsEvents.size(), dropped_.Count());
        }
        AwaitingAnalyticsEvents.erase(AwaitingAnalyticsEvents.begin());
    }
    AwaitingAnalyticsEvents.push_back(analyticsEvent);
}

void AnalyticsManager::CustomEvent(const std::string& customEvent, const Parameters& customEventParams) {
    Event analyticsEvent(customEvent);
    for (const auto& [key, value] : customEventParams) analyticsEvent.AddParameter(key, value);
    CustomEvent(analyticsEvent, AnalyticsType());
}

void AnalyticsManager::SendAwaitingAnalyticsEvents() {
    // Taken out first: an event the intake keeps again (service not ready after all) stays
    // queued instead of being lost when the queue is emptied.
    std::vector<Event> awaiting = std::move(AwaitingAnalyticsEvents);
    // A moved-from vector has an unspecified state, so it is emptied explicitly before Intake may
    // append to it.
    AwaitingAnalyticsEvents.clear();
    for (const auto& analyticsEvent : awaiting) CustomEvent(analyticsEvent, AnalyticsType());
}

void AnalyticsManager::OnShareAnalyticsDataValueSet(Status status) {
    // Stored before the queue is drained, because Intake reads SendStatus for each event it gets
    // back.
    SendStatus = status;
    if (status == Status::Disabled) {
        AwaitingAnalyticsEvents.clear();
        return;
    }
    if (IsInitialized()) SendAwaitingAnalyticsEvents();
}

void AnalyticsManager::OnInitialized() {
    if (IsSendAllowed()) SendAwaitingAnalyticsEvents();
}

}  // namespace Orvik::Ads
