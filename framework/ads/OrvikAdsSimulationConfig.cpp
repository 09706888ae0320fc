/*
 * Exposes the two simulation settings to a field visitor.
 */
#include "framework/ads/OrvikAdsSimulationConfig.h"

#include "engine/data/FieldVisitor.h"

namespace Modules::Core::Scripts {

void OrvikAdsSimulationConfig::Fields(engine::FieldVisitor& v) {
    // The names follow the enum's values in order, 0 to 4, so keep both lists in step when a case
    // changes.
    v.Field("m_rewardCase", m_rewardCase, {"None", "RewardWatched", "RewardCanceled", "CloseReward", "NoInternet"});
    v.Field("m_delayToEndAds", m_delayToEndAds);
}

}  // namespace Modules::Core::Scripts
