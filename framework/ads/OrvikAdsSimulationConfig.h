/*
 * Holds the outcome and the delay that OrvikAdsSimulator reads for each rewarded request, so a
 * change made through the setters affects requests that come later.
 */
#pragma once

#include "engine/data/Asset.h"

namespace Modules::Core::Scripts {

// How a simulated rewarded ad ends, and after how long.
class OrvikAdsSimulationConfig : public engine::Asset {
public:
    enum class AdsRewardCase { None = 0, RewardWatched = 1, RewardCanceled = 2, CloseReward = 3, NoInternet = 4 };

    void Fields(engine::FieldVisitor& v) override;

    AdsRewardCase RewardCase() const { return m_rewardCase; }
    void SetRewardCase(AdsRewardCase rewardCase) { m_rewardCase = rewardCase; }
    float DelayToEndAds() const { return m_delayToEndAds; }
    void SetDelayToEndAds(float seconds) { m_delayToEndAds = seconds; }

    // The simulator falls back to this same pair, a watched ad after 0.3 seconds, when it has no
    // config; change both places together.
    AdsRewardCase m_rewardCase = AdsRewardCase::RewardWatched;
    float m_delayToEndAds = 0.3f;
};

}  // namespace Modules::Core::Scripts
