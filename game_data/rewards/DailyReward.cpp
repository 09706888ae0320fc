/*
 * Turns a day index into that day's prize: the first kCalendarRows days come from the table, later
 * ones from a repeating rule of two coin days and a gift. GetDayReward() is the entry point and
 * falls back on CoinRuleDay() when a calendar row is missing, so a prize comes back for any index.
 * Validate() logs and counts table faults without mending them, and checks skins only when given
 * the goods.
 */
#include "game_data/rewards/DailyReward.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <algorithm>
#include <cstdint>
#include <limits>

DailyReward* DailyReward::LoadDefault() { return engine::Resources::Load<DailyReward>("Rewards/DailyReward"); }

DailyRewardDay DailyReward::CoinRuleDay(int dayIndex) const {
    DailyRewardDay day;
    // Days 9 and 10 pay coins and day 11 is a gift, since 11 % 3 is 2. The first test matters for
    // missing calendar rows: day 2 also leaves 2 but gets coins here.
    if (dayIndex >= kCalendarRows && dayIndex % 3 == 2) {
        day.kind = DailyRewardDay::Kind::Gift;
        return day;
    }
    // Days past the calendar; a missing calendar row is raised to 0 and so pays plain
    // startCoinCount.
    const int n = std::max(dayIndex - kCalendarRows, 0);
    // Takes out the gift days already passed, so the coins grow by one step per coin day. Day 10
    // has n = 1 and k = 1; day 12 has n = 3, one gift behind it, and k = 2. With a start of 100
    // and a step of 10, day 12 pays 120. This count relies on kCalendarRows being a multiple of 3.
    const int k = n - n / 3;
    day.kind = DailyRewardDay::Kind::Coins;
    // Worked out wide: a long-saved day count times the daily step can pass the int range.
    const int64_t coins = int64_t(startCoinCount) + int64_t(additionalCoinCount) * k;
    day.coins = static_cast<int>(std::clamp<int64_t>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return day;
}

DailyRewardDay DailyReward::GetDayReward(int dayIndex) const {
    if (dayIndex < 0) {
        engine::Log::Error("{}: daily reward asked for day {}; giving day 0", Name(), dayIndex);
        // Must come before the table lookup, where a negative index cast to size_t would become
        // huge.
        dayIndex = 0;
    }
    // Tested before the table size, so rows beyond the calendar are never given out even if the
    // table has them.
    if (dayIndex >= kCalendarRows) return CoinRuleDay(dayIndex);
    if (dayIndex >= static_cast<int>(dailyRewardInfos.size())) {
        engine::Log::Error("{}: the daily reward table has no row for day {}; giving coins", Name(), dayIndex);
        return CoinRuleDay(dayIndex);
    }
    const auto& row = dailyRewardInfos[static_cast<size_t>(dayIndex)];
    DailyRewardDay day;
    // The order sets the precedence: a skin wins over isGift, and isGift over coins. The
    // coinAmount of a skin or gift row is not passed on, so day.coins stays 0.
    if (row.inventoryType != Shop::InventoryType::None) {
        day.kind = DailyRewardDay::Kind::Skin;
        day.inventoryType = row.inventoryType;
        day.goodType = row.goodType;
    } else if (row.isGift) {
        day.kind = DailyRewardDay::Kind::Gift;
    } else {
        day.kind = DailyRewardDay::Kind::Coins;
        day.coins = row.coinAmount;
    }
    return day;
}

int DailyReward::DayIndexOf(Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const {
    for (size_t i = 0; i < dailyRewardInfos.size(); ++i) {
        // Compares goodType alone, so a coin or gift row holding this value matches too. A result
        // of 0 or more does not prove that the day gives the skin; Validate() compares
        // inventoryType as well for that reason.
        if (dailyRewardInfos[i].goodType == goodType) return static_cast<int>(i);
    }
    return -1;
}

size_t DailyReward::Validate(const std::string& source, const Shop::ZestoShop::ZestoShopGoods* goods) const {
    size_t problems = 0;
    if (static_cast<int>(dailyRewardInfos.size()) < kCalendarRows) {
        engine::Log::Error("{}: the daily reward table has {} rows; the calendar needs {}", source,
                           dailyRewardInfos.size(), kCalendarRows);
        ++problems;
    }
    // A step of 0 is accepted and pays the same on every coin day; the start must be at least 1.
    if (startCoinCount <= 0 || additionalCoinCount < 0) {
        engine::Log::Error("{}: the daily coin rule (startCoinCount {}, additionalCoinCount {}) must pay coins", source,
                           startCoinCount, additionalCoinCount);
        ++problems;
    }
    for (size_t i = 0; i < dailyRewardInfos.size(); ++i) {
        const auto& row = dailyRewardInfos[i];
        const bool isSkin = row.inventoryType != Shop::InventoryType::None;
        // A negative amount is reported on skin and gift rows too, while 0 is a problem only on a
        // row that gives neither.
        if (row.coinAmount < 0) {
            engine::Log::Error("{}: daily reward row {} pays negative coins ({})", source, i, row.coinAmount);
            ++problems;
        } else if (!isSkin && !row.isGift && row.coinAmount == 0) {
            engine::Log::Error("{}: daily reward row {} gives nothing", source, i);
            ++problems;
        }
        if (goods && isSkin) {
            const auto* good = goods->FindByGoodType(row.goodType);
            if (!good) {
                engine::Log::Error("{}: daily reward row {} names the skin {}, which the goods table lacks", source, i,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType));
                ++problems;
            } else if (good->inventoryType != row.inventoryType) {
                engine::Log::Error("{}: daily reward row {} gives {} as the wrong kind of skin", source, i,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType));
                ++problems;
            } else if (good->currency != Shop::ZestoShop::ZestoShopGoods::Currency::Daily) {
                engine::Log::Error("{}: daily reward row {} gives {}, which the shop prices as {}", source, i,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(row.goodType),
                                   Shop::ZestoShop::ZestoShopGoods::CurrencyName(good->currency));
                ++problems;
            }
        }
    }
    if (goods) {
        // A daily skin is won on the calendar day of its first row, which the shop counts down
        // to: that row must be a calendar day that gives this skin.
        for (const auto& good : goods->Goods()) {
            if (good.currency != Shop::ZestoShop::ZestoShopGoods::Currency::Daily) continue;
            const int day = DayIndexOf(good.goodType);
            // The range tests come first, so neither -1 nor a row past the calendar is used as an
            // index. A skin first named in row 9 counts as not given, since the calendar ends at
            // row 8.
            const bool given = day >= 0 && day < kCalendarRows &&
                               dailyRewardInfos[static_cast<size_t>(day)].inventoryType == good.inventoryType;
            if (!given) {
                engine::Log::Error("{}: no calendar day gives the daily skin {}", source,
                                   Shop::ZestoShop::ZestoShopGoods::GoodTypeName(good.goodType));
                ++problems;
            }
        }
    }
    return problems;
}
