#pragma once

#include "engine/core/Ref.h"
#include "services/crosspromo/CrossPromoBanner.h"

class AppsFlyerTrackerCallbacks;

namespace Vantreo::CrossPromo::Analytics {

// Tells the attribution service about banner impressions and clicks.
class ICrossPromoAnalytics {
public:
    virtual ~ICrossPromoAnalytics() = default;
    virtual void TrackImpression(const Data::CrossPromoBanner& banner) = 0;
    virtual void TrackClick(const Data::CrossPromoBanner& banner, engine::Ref<AppsFlyerTrackerCallbacks> appsFlyerTrackerCallbacks) = 0;
};

}  // namespace Vantreo::CrossPromo::Analytics
