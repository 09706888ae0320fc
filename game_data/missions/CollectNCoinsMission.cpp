/*
 * Listens to the profile's wallet from Start on and hands the size of each coin gain to
 * AddProgress.
 */
#include "game_data/missions/CollectNCoinsMission.h"

#include "engine/core/Log.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/statistics/StatisticsManager.h"

void CollectNCoinsMission::Start() {
    auto* statistics = StatisticsManager::Instance();
    auto profile = statistics ? statistics->UserProfileModel() : nullptr;
    if (!profile) {
        engine::Log::Error("Coin mission {} has no profile to watch", MissionKey());
        return;
    }
    subscriptions_.push_back(
        profile->OnWalletUpdated().Subscribe([this](std::shared_ptr<Shop::ICurrency> entry, float change) {
            // Changes of zero or less and other currencies are passed over; a gain of 50 towards a
            // goal of 200 adds 0.25.
            if (change > 0.f && dynamic_cast<Shop::Impl::CoinCurrency*>(entry.get())) AddProgress(change);
        }));
}
