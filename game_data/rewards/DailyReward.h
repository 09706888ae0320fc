#pragma once

#include "engine/data/Asset.h"
#include "game_data/rewards/DailyRewardDay.h"
#include "game_data/rewards/DailyRewardInfo.h"

#include <string>
#include <vector>

// The daily-reward calendar: one row per day from the first, then coins and gift boxes.
class DailyReward : public engine::Asset {
public:
    // The calendar shows this many rows; later days follow the coin rule.
    static constexpr int kCalendarRows = 9;

    std::vector<DailyRewardInfo> dailyRewardInfos;
    int startCoinCount = 0;
    int additionalCoinCount = 0;

    // Day `dayIndex` counted from 0. Up to day 8 the row of that day; from day 9 on, every day
    // with index mod 3 = 2 gives the gift box and the others startCoinCount +
    // additionalCoinCount x k coins, k counting those coin days from 0. A negative index
    // counts as day 0; a missing calendar row gives the coin rule's day (both logged).
    DailyRewardDay GetDayReward(int dayIndex) const;
    // Index of the first row whose goodType is this skin; -1 when none.
    int DayIndexOf(Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("dailyRewardInfos", dailyRewardInfos);
        v.Field("startCoinCount", startCoinCount);
        v.Field("additionalCoinCount", additionalCoinCount);
    }
    void OnLoaded() override { Validate(Name() + ".asset"); }
    // Reports fewer than nine rows, rows that give nothing or negative coins and negative coin
    // rules, naming `source` and the row; with a goods table, also skin rows whose skin is
    // missing, of the other kind or not priced as a daily skin, and a daily-priced skin that no
    // calendar day gives. Returns the number of problems.
    size_t Validate(const std::string& source, const Shop::ZestoShop::ZestoShopGoods* goods = nullptr) const;

    // Resources/Rewards/DailyReward.asset
    static DailyReward* LoadDefault();

private:
    DailyRewardDay CoinRuleDay(int dayIndex) const;
};
