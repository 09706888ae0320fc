#include "game_data/unlock/UnlockWithAdsService.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game_data/shop/AdCurrency.h"

namespace Shop::Impl {

void UnlockWithAdsService::Inject(engine::Container& container) {
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

bool UnlockWithAdsService::Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) {
    if (!item || !PriceOf<AdCurrency>(*item)) return false;
    if (isForce) {
        GrantAndTell(item, callback);
        return true;
    }
    if (!m_ads) {
        engine::Log::Error("No ad service: '{}' cannot be unlocked for a video", item->InventoryId());
        return false;
    }
    // The video may finish after the scene (and this service) is gone.
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<BaseUnlockService> self = weak_from_this();
    m_ads->TryShowRewardedVideo(
        [] {},
        [self, item, callback, finished] {
            auto service = self.lock();
            // An ad service that reports the same video twice grants once.
            if (!service || *finished) return;
            *finished = true;
            static_cast<UnlockWithAdsService&>(*service).GrantAndTell(item, callback);
        },
        [] {}, [](const std::string&) {}, Placement);
    return *finished;
}

}  // namespace Shop::Impl
