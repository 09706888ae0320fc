#pragma once

#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/unlock/ZestoUnlockService.h"

#include <memory>

namespace engine {
class Container;
}

namespace Shop::Impl {

// Grants a video-priced skin after a rewarded video (placement "shop_unlock_for_ads"), or at
// once when forced. The ad answers later, so an unforced request returns false at first (the
// manager tells the caller false) and tells the callback true when the video has finished.
class UnlockWithAdsService : public ZestoUnlockService {
public:
    static constexpr const char* Placement = AnalyticsKeys::Message::PLACEMENT_SHOP_ADS;

    using ZestoUnlockService::ZestoUnlockService;
    void Inject(engine::Container& container);
    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }

    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;

private:
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
};

}  // namespace Shop::Impl
