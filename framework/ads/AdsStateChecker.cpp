/*
 * Decides whether a rewarded ad may start. The manager asks IsAdsAvailable, marks the gate as
 * showing, and calls RewardVideoCallback when the ad ends, which clears the mark and starts the
 * short pause.
 */
#include "framework/ads/AdsStateChecker.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/ads/IAds.h"

namespace Orvik::Core::Ads::State {

void AdsStateChecker::Inject(engine::Container& container) { container_ = &container; }

Platform::Interfaces::IAds* AdsStateChecker::Ads() {
    // Looked up on first use and kept once found; a null result is tried again next time. The
    // pointer does not own the service, which must outlive its use here.
    if (!m_ads && container_) m_ads = container_->TryResolve<Platform::Interfaces::IAds>().get();
    return m_ads;
}

AdsStateChecker::CantShowReason AdsStateChecker::GetCantShowReason() {
    // The order sets the reported reason: a missing ad wins over the pause, so it is still logged
    // during the pause.
    if (IsUnderShowing) return CantShowReason::UnderShowing;
    auto* ads = Ads();
    if (!ads || !ads->IsRewardedVideoAvailable()) return CantShowReason::NotAvailable;
    // The limit itself still refuses: after an ad at 10.0 s, requests pass only after 10.5 s. The
    // starting value of -1 means no pause at launch.
    if (engine::Time::RealtimeSinceStartup() <= LastShowingTime + kPauseAfterLastShow) return CantShowReason::Timer;
    return CantShowReason::None;
}

bool AdsStateChecker::IsAdsAvailable(const std::string& placement) {
    switch (GetCantShowReason()) {
        case CantShowReason::None: return true;
        case CantShowReason::NotAvailable:
            // OnAdFailedEvent is not part of IAds, so other implementations send no event here.
            if (auto* manager = dynamic_cast<AbstractAdManager*>(Ads()))
                manager->OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
            ShowErrorNotAvailable();
            return false;
        case CantShowReason::UnderShowing:
        case CantShowReason::Timer: return false;
    }
    return false;
}

void AdsStateChecker::RewardVideoCallback() {
    IsUnderShowing = false;
    // Each call moves the time: a reward at 10.0 s and a close at 12.0 s make the pause end at
    // 12.5 s.
    LastShowingTime = engine::Time::RealtimeSinceStartup();
}

}  // namespace Orvik::Core::Ads::State
