/*
 * Declares the reporter that turns a banner and its placement into calls on two targets, the
 * analytics sink and the attribution service. It shares ownership of both, so they live at least
 * as long as it does.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "services/crosspromo/CrossPromoBanner.h"

#include <memory>
#include <string>

class AppsFlyerTrackerCallbacks;
namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}

namespace Vantreo::CrossPromo::Analytics {

class ICrossPromoAnalytics;

// Sends banner impressions and clicks to the product-analytics sink and to the attribution
// service. Shared by every slot.
class CrossPromoAnalytics {
public:
    CrossPromoAnalytics(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                        std::shared_ptr<ICrossPromoAnalytics> crossPromoAnalytics);

    void TrackImpression(const Data::CrossPromoBanner& banner, const std::string& placement);
    void TrackBannerClickedEvent(const Data::CrossPromoBanner& banner, const std::string& placement);
    static Orvik::Core::Platform::Analytics::AnalyticsParameters CreateParameters(const Data::CrossPromoBanner& banner,
                                                                                  const std::string& placement);

private:
    // Common path of both events to the analytics sink; does nothing when there is none.
    void Send(const std::string& name, const Data::CrossPromoBanner& banner, const std::string& placement);
    // Returns an empty reference when no loaded scene has an active, enabled receiver.
    static engine::Ref<AppsFlyerTrackerCallbacks> FindReceiver();

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> _analytics;
    std::shared_ptr<ICrossPromoAnalytics> _crossPromoAnalytics;
    // Empty until a click finds a receiver; impressions never use it.
    engine::Ref<AppsFlyerTrackerCallbacks> _appsFlyerTrackerCallbacks;
};

}  // namespace Vantreo::CrossPromo::Analytics
