#pragma once

#include "framework/ads/IAdsStateChecker.h"

namespace engine {
class Container;
}
namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

namespace Orvik::Core::Ads::State {

// Refuses a rewarded ad while one shows, when none is available, and within 0.5 s of the last.
class AdsStateChecker : public IAdsStateChecker {
public:
    enum class CantShowReason { None = 0, UnderShowing = 1, NotAvailable = 2, Timer = 3 };
    static constexpr double kPauseAfterLastShow = 0.5;

    AdsStateChecker() = default;
    explicit AdsStateChecker(Platform::Interfaces::IAds* ads) : m_ads(ads) {}
    virtual ~AdsStateChecker() = default;

    // The ad service is taken lazily: it injects this gate too.
    void Inject(engine::Container& container);
    void SetAds(Platform::Interfaces::IAds* ads) { m_ads = ads; }

    void SetIsUnderShowing(bool value) override { IsUnderShowing = value; }
    bool IsAdsAvailable(const std::string& placement) override;
    void RewardVideoCallback() override;

    CantShowReason GetCantShowReason();
    virtual void ShowErrorNotAvailable() {}

    bool IsUnderShowing = false;
    double LastShowingTime = -1.0;

private:
    Platform::Interfaces::IAds* Ads();

    Platform::Interfaces::IAds* m_ads = nullptr;
    engine::Container* container_ = nullptr;
};

}  // namespace Orvik::Core::Ads::State
