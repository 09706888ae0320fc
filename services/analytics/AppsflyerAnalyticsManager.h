#pragma once

#include "services/analytics/AnalyticsManager.h"

#include <memory>

namespace sdk {
class Attribution;
}

// The install-attribution sink (flag Appsflyer). Ready at once; Disabled consent anonymises
// the user in the attribution service for the rest of the run.
class AppsflyerAnalyticsManager : public Orvik::Ads::AnalyticsManager {
public:
    void Inject(engine::Container& container) override;
    void Awake() override;

    Flags AnalyticsType() const override { return Flags::Appsflyer; }
    bool IsInitialized() const override { return true; }
    void OnShareAnalyticsDataValueSet(Status status) override;

    sdk::Attribution& Sdk();
    void SetSdk(std::shared_ptr<sdk::Attribution> attribution) { sdk_ = std::move(attribution); }

protected:
    void SendEvent(const std::string& customEvent, const Parameters& customEventParams) override;

private:
    std::shared_ptr<sdk::Attribution> sdk_;
};
