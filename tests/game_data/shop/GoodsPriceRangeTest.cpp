#include "../ShopFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace shop_test {
namespace {

// A price a wallet cannot hold or that is not a whole number is logged with the table, the row
// and the value, and the row is kept at a price the game can ask.
TEST(GoodsPriceRangeTest, APriceOutOfRangeOrNotWholeIsWarnedAndMadeSafe) {
    struct Case {
        const char* name;
        float price;
        float kept;
        const char* warning;
    };
    const Case cases[] = {
        {"Usual", 300.f, 300.f, nullptr},
        {"Huge", 1e30f, 1e6f, "1e+30 is outside 0 to 1000000"},
        {"Fraction", 2.5f, 3.f, "2.5 is not a whole number; 3 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Goods goods({MakeRow("zombie_id", Shop::InventoryType::Human, Goods::GoodType(0), 1, Goods::Currency::Coin, c.price)},
                    {});
        engine::ScopedLogCapture log;
        goods.Validate("ZestoShopGoods.asset");
        ASSERT_EQ(goods.HumanGoods().size(), 1u) << "the row is kept";
        EXPECT_EQ(goods.HumanGoods()[0].price, c.kept);
        if (c.warning) {
            EXPECT_EQ(log->CountExact(engine::LogLevel::Warning, "ZestoShopGoods.asset: HumanGoods row 0 ('zombie_id')"), 1u);
            EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.warning));
        } else {
            EXPECT_EQ(log->CountExact(engine::LogLevel::Warning), 0u);
        }
    }
}

}  // namespace
}  // namespace shop_test
