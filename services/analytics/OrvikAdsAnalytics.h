#pragma once

#include "engine/core/Subscription.h"
#include "framework/analytics/IAnalytics.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
}
namespace Orvik::Ads {
class AnalyticsManager;
}

// The analytics hub bound as IAnalytics: adds the default parameters the fillers give and hands
// each event to every registered sink whose routing flag is among the event's flags.
//
// Consent comes before data leaves: the hub starts Awaiting, and only Enabled lets the sinks
// send; Awaiting keeps their events queued and Disabled drops them.
class OrvikAdsAnalytics : public Orvik::Core::Platform::Interfaces::IAnalytics {
public:
    using AnalyticsStatus = Orvik::Core::Platform::Analytics::AnalyticsStatus;
    using AnalyticsType = Orvik::Core::Platform::Analytics::AnalyticsType;
    using AnalyticsEvent = Orvik::Core::Platform::Analytics::AnalyticsEvent;

    OrvikAdsAnalytics();

    // The one hub of the running engine, made on first use and released when the engine shuts
    // down.
    static std::shared_ptr<OrvikAdsAnalytics> Instance();

    void Inject(engine::Container& container);

    const std::vector<ParametersFillerFn>& ParametersFiller() const override { return m_parametersFiller; }
    // Other parts append their default-parameter functions here; `owner` names them for removal.
    void AddParametersFiller(ParametersFillerFn filler, const void* owner = nullptr);
    void RemoveParametersFillers(const void* owner);

    void CustomEvent(const std::string& customEvent, const Parameters& customEventParams,
                     AnalyticsType analyticsType = AnalyticsType::Default, bool trackDefaultParams = true) override;
    void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType = AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

    void RegisterAnalyticsManager(Orvik::Ads::AnalyticsManager* manager);
    void UnregisterAnalyticsManager(Orvik::Ads::AnalyticsManager* manager);

    AnalyticsStatus SendStatus = AnalyticsStatus::Awaiting;
    const std::vector<Orvik::Ads::AnalyticsManager*>& Managers() const { return m_managers; }

private:
    void Route(AnalyticsEvent event, AnalyticsType analyticsType, bool trackDefaultParams);
    static Parameters SetDefaultParameters(const Parameters& parameters) { return parameters; }

    std::vector<Orvik::Ads::AnalyticsManager*> m_managers;
    std::vector<ParametersFillerFn> m_parametersFiller;
    std::vector<const void*> fillerOwners_;
};
