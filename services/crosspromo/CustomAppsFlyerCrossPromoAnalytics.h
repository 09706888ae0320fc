#pragma once

#include "services/crosspromo/ICrossPromoAnalytics.h"

#include <memory>

namespace sdk {
class Attribution;
}

namespace VantreoCommon::CrossPromo {

// Impressions and clicks through the attribution SDK; the campaign is the game's product name.
class CustomAppsFlyerCrossPromoAnalytics : public Vantreo::CrossPromo::Analytics::ICrossPromoAnalytics {
public:
    explicit CustomAppsFlyerCrossPromoAnalytics(std::shared_ptr<sdk::Attribution> attribution);

    void TrackImpression(const Vantreo::CrossPromo::Data::CrossPromoBanner& banner) override;
    // With the SDK stopped, or no receiver for its link, the store address opens at once.
    void TrackClick(const Vantreo::CrossPromo::Data::CrossPromoBanner& banner,
                    engine::Ref<AppsFlyerTrackerCallbacks> appsFlyerTrackerCallbacks) override;

private:
    std::shared_ptr<sdk::Attribution> attribution_;
};

}  // namespace VantreoCommon::CrossPromo
