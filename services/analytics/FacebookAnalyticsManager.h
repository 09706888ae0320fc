#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "services/analytics/AnalyticsManager.h"

namespace sdk {
class SocialEvents;
}
namespace Orvik::Analytics::Facebook {
class FacebookManager;
}

// The social network's app-events sink (flag Facebook). Ready once the start-up manager
// reports the SDK initialised; automatic app events and advertiser-id collection follow consent.
class FacebookAnalyticsManager : public Orvik::Ads::AnalyticsManager {
public:
    ~FacebookAnalyticsManager() override;

    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    Flags AnalyticsType() const override { return Flags::Facebook; }
    bool IsInitialized() const override;
    void OnShareAnalyticsDataValueSet(Status status) override;

    void SetFacebookManager(Orvik::Analytics::Facebook::FacebookManager* manager);

protected:
    void SendEvent(const std::string& customEvent, const Parameters& customEventParams) override;

private:
    Orvik::Analytics::Facebook::FacebookManager* Manager() const;
    void ApplySwitches();

    engine::rx::Disposable m_disposable;
    engine::Ref<Orvik::Analytics::Facebook::FacebookManager> m_facebookManager;
};
