#pragma once

#include "engine/core/Component.h"
#include "engine/core/RepeatedLog.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsStatus.h"
#include "framework/analytics/AnalyticsType.h"

#include <memory>
#include <string>
#include <vector>

class OrvikAdsAnalytics;

namespace Orvik::Ads {

// Base of the analytics sinks: one scene component per outside analytics service. A sink
// sends an event at once when its service is ready and consent is Enabled, keeps it in its
// queue while the service is not ready or consent is still Awaiting, and drops it (and its
// queue) while consent is Disabled. It joins the hub when enabled and leaves when disabled.
class AnalyticsManager : public engine::Component {
public:
    using Flags = Orvik::Core::Platform::Analytics::AnalyticsType;
    using Status = Orvik::Core::Platform::Analytics::AnalyticsStatus;
    using Event = Orvik::Core::Platform::Analytics::AnalyticsEvent;
    using Parameters = Orvik::Core::Platform::Analytics::AnalyticsParameters;

    // Events kept while a service is not ready; beyond this the oldest are dropped (logged), so a
    // service that never comes up cannot take all memory.
    static constexpr size_t kMaxAwaitingEvents = 5000;

    ~AnalyticsManager() override;

    // The sink's routing flag.
    virtual Flags AnalyticsType() const = 0;
    // Whether its service can take events now.
    virtual bool IsInitialized() const = 0;

    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnShareAnalyticsDataValueSet(Status status);
    virtual void OnInitialized();

    // Accepts, queues or drops one event routed with `analyticsType`.
    void CustomEvent(const Event& analyticsEvent, Flags analyticsType) { Intake(analyticsEvent, analyticsType, nullptr); }
    // The same, for the hub: `eventText` holds the event's text form once one sink has made it,
    // so an event handed to several sinks is written out once.
    void Intake(const Event& analyticsEvent, Flags analyticsType, std::string* eventText);
    // One event for this sink alone; it goes through the same consent and readiness rules.
    void CustomEvent(const std::string& customEvent, const Parameters& customEventParams);

    // The lower-case name of the sink's flag, as in its log lines ("amplitude").
    const char* FlagName() const;

    Status SendStatus = Status::Awaiting;
    std::vector<Event> AwaitingAnalyticsEvents;

protected:
    // The service call of each sink.
    virtual void SendEvent(const std::string& customEvent, const Parameters& customEventParams) = 0;
    void SendAwaitingAnalyticsEvents();
    bool IsSendAllowed() const { return SendStatus == Status::Enabled; }

private:
    std::weak_ptr<OrvikAdsAnalytics> registeredHub_;
    engine::RepeatedLog dropped_;
};

}  // namespace Orvik::Ads
