/*
 * Finds a challenge's prize by row, finds the challenge that wins a skin, and checks the table
 * against itself and the shop's goods. Rows count from 0 and challenge numbers from 1, so the two
 * must not be mixed. Validate() logs and counts problems but changes nothing; on load it runs
 * without goods, so the skin checks need a separate call that passes them.
 */
#include "game_data/rewards/ChallengeReward.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

ChallengeReward* ChallengeReward::LoadDefault() { return engine::Resources::Load<ChallengeReward>("Rewards/ChallengeReward"); }

const ChallengeRewardInfo* ChallengeReward::GetReward(int index) const {
    if (index < 0 || index >= static_cast<int>(challengeRewardInfos.size())) {
        engine::Log::Error("{}: no challenge reward row {} (the table has {})", Name(), index,
                           challengeRewardInfos.size());
        return nullptr;
    }
    // Points into the vector itself, so the pointer holds only until the rows are changed or
    // reloaded.
    return &challengeRewardInfos[static_cast<size_t>(index)];
}

int ChallengeReward::ChallengeNumberOf(Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const {
    for (size_t i = 0; i < challengeRewardInfos.size(); ++i) {
        const auto& row = challengeRewardInfos[i];
        // Coin rows are passed over because their goodType still holds a value, DefaultMan unless
        // set, that would match by accident. If row 0 pays coins and row 1 gives the skin, the
        // result is 2.
        if (row.goodType == goodType && !row.IsCoinsOnly()) return static_cast<int>(i) + 1;
    }
    return 0;
}

size_t ChallengeReward::Validate(const std::string& source, const Shop::ZestoShop::ZestoShopGoods* goods) const {
    size_t problems = 0;
    if (challengeRewardInfos.empty()) {
        engine::Log::Error("{}: the challenge reward table has no rows", source);
        ++problems;
    }
    for (size_t i = 0; i < challengeRewardInfos.size(); ++i) {
        const auto& row = challengeRewardInfos[i];
        if (row.coinAmount < 0) {
            engine::Log::Error("{}: challenge reward row {} pays negative coins ({})", source, i, row.coinAmount);
            ++problems;
        }
        // A coin row with -5 fails this check and the one above, so it counts as two problems; one
        // with 0 counts once. A skin row may pay 0 coins.
        if (row.IsCoinsOnly() && row.coinAmount <= 0) {
            engine::Log::Error("{}: challenge reward row {} is a coin prize without coins", source, i);
            ++problems;
        }
        if (goods && !row.IsCoinsOnly()) {
            // The three skin checks form one chain, so a row adds at most one problem here, and
            // good is read only once it is known to be non-null.
            const auto* good = goods->FindByGoodType(row.goodType);
            if (!good) {
                engine::Log::Error("{}: challenge reward row {} names the skin {}, which the goods table lacks", source,
                                   i, Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType));
                ++problems;
            } else if (good->inventoryType != row.inventoryType) {
                engine::Log::Error("{}: challenge reward row {} gives {} as the wrong kind of skin", source, i,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType));
                ++problems;
            } else if (good->currency != Shop::ZestoShop::ZestoShopGoods::Currency::Challenge) {
                engine::Log::Error("{}: challenge reward row {} gives {}, which the shop prices as {}", source, i,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType),
                                   Shop::ZestoShop::ZestoShopGoods::CurrencyName(good->currency));
                ++problems;
            }
        }
    }
    if (goods) {
        // A skin priced for a challenge that no row gives could never be won.
        for (const auto& good : goods->Goods()) {
            if (good.currency != Shop::ZestoShop::ZestoShopGoods::Currency::Challenge) continue;
            // 0 can stand for "no row" because challenge numbers start at 1.
            if (ChallengeNumberOf(good.goodType) == 0) {
                engine::Log::Error("{}: no challenge gives the challenge skin {}", source,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(good.goodType));
                ++problems;
            }
        }
    }
    return problems;
}
