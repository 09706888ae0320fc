/*
 * Runs as one straight pass in which both collaborators are optional: a null adapter or bus is
 * skipped, and the step still reaches Complete(true).
 */
#include "services/ads/ApplovinWaiter.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/ads/AdsInitedSignal.h"
#include "services/ads/ApplovinAdManager.h"

namespace Orvik::Ads::Applovin {

void ApplovinWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_applovinAdManager = container.TryResolve<ApplovinAdManager>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

void ApplovinWaiter::Execute() {
    std::string name = "Applovin";
    if (m_applovinAdManager) {
        m_applovinAdManager->InitializeSdk();
        name = m_applovinAdManager->AdSystemName();
    } else {
        engine::Log::Error("ApplovinWaiter: no ad adapter is bound; the ad SDK is not started");
    }
    // Fired after InitializeSdk because AppsFlyerManager starts its ad-revenue module on this
    // signal. Without an adapter it still goes out, carrying "Applovin".
    if (m_signalBus) m_signalBus->TryFire(Orvik::Core::Ads::Signals::AdsInitedSignal{name});
    Complete(true);
}

}  // namespace Orvik::Ads::Applovin
