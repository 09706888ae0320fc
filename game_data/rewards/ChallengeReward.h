#pragma once

#include "engine/data/Asset.h"
#include "game_data/rewards/ChallengeRewardInfo.h"

#include <memory>
#include <string>
#include <vector>

// The challenge levels' prizes, one row per challenge in play order.
class ChallengeReward : public engine::Asset {
public:
    std::vector<ChallengeRewardInfo> challengeRewardInfos;

    // Row `index`, or null (logged) when the table has no such row.
    const ChallengeRewardInfo* GetReward(int index) const;
    // The challenge number (row index + 1) that wins this skin; 0 when no skin row names it.
    int ChallengeNumberOf(Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const;

    void Fields(engine::FieldVisitor& v) override { v.Field("challengeRewardInfos", challengeRewardInfos); }
    void OnLoaded() override { Validate(Name() + ".asset"); }
    // Reports every row that pays nothing or pays negative coins, naming `source` and the row.
    // With a goods table, also a skin row whose skin is missing, of the other kind or not priced
    // for a challenge, and a challenge-priced skin that no row gives. Returns the number of problems.
    size_t Validate(const std::string& source, const Shop::ZestoShop::ZestoShopGoods* goods = nullptr) const;

    // Resources/Rewards/ChallengeReward.asset
    static ChallengeReward* LoadDefault();
};
