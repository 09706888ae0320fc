/*
 * Joins the goods table with the player's owned items into a list of goods, each with a price and
 * a locked state. Initialize loads the list and subscribes to the profile; after that, a change of
 * the owned items builds a fresh list first and raises this class's own event second. Items are
 * replaced, not edited, so whoever still holds an old one sees its old locked state.
 */
#include "game_data/shop/ZestoGoodsInventory.h"

#include "game_data/shop/AdCurrency.h"
#include "game_data/shop/ChallengeCurrency.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/DailyRewardCurrency.h"
#include "game_data/shop/InstagramCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/SpecialMissionCurrency.h"
#include "game_data/shop/ZestoShopItem.h"

#include <stdexcept>

namespace Shop::Impl {

using Shop::ZestoShop::ZestoShopGoods;

ZestoGoodsInventory::ZestoGoodsInventory(std::shared_ptr<Profile::IUserProfileModel> userModel,
                                         std::shared_ptr<ZestoShopGoods> zestoShopGoods)
    : _userModel(std::move(userModel)), _zestoShopGoods(std::move(zestoShopGoods)) {
    if (!_userModel || !_zestoShopGoods) throw std::invalid_argument("ZestoGoodsInventory needs a model and a goods table");
}

std::shared_ptr<ICurrency> ZestoGoodsInventory::CreatePrice(const ZestoShopGoods::ZestoShopGood& row) {
    switch (row.currency) {
        case ZestoShopGoods::Currency::Coin: return std::make_shared<CoinCurrency>(row.price);
        case ZestoShopGoods::Currency::Ad: return std::make_shared<AdCurrency>(row.price);
        case ZestoShopGoods::Currency::Key: return std::make_shared<KeyCurrency>(row.price);
        case ZestoShopGoods::Currency::Instagram: return std::make_shared<InstagramCurrency>(row.price);
        case ZestoShopGoods::Currency::Challenge: return std::make_shared<ChallengeCurrency>(row.price);
        // The row's price is ignored here and for daily rows: a row priced 5 still costs 0.
        case ZestoShopGoods::Currency::SpecialMissions: return std::make_shared<SpecialMissionCurrency>(0.f);
        case ZestoShopGoods::Currency::Daily: return std::make_shared<DailyRewardCurrency>(0.f);
    }
    return std::make_shared<CoinCurrency>(row.price);
}

void ZestoGoodsInventory::Load() {
    // Built aside and moved in at the end, so a throw halfway leaves the previous list whole.
    std::vector<std::shared_ptr<IGood>> loaded;
    for (auto& row : _zestoShopGoods->Goods()) {
        ZestoShopItem::Builder builder;
        builder.inventoryType = row.inventoryType;
        builder.inventoryId = row.inventoryId;
        builder.category = row.category;
        builder.value = CreatePrice(row);
        // Read once per load; a later purchase shows only after the next Load. Name, icon and
        // template stay unset, since ZestoShop::List takes those from the table row.
        builder.isLocked = !_userModel->HasItem(row);
        loaded.push_back(builder.Build());
    }
    inventory_ = std::move(loaded);
}

void ZestoGoodsInventory::Initialize() {
    Load();
    subscriptions_.push_back(_userModel->OnInventoryUpdated().Subscribe([this] {
        // Load must come before Raise, because listeners such as ZestoShop::List read Inventory()
        // inside the event.
        Load();
        onInventoryUpdated_.Raise();
    }));
}

void ZestoGoodsInventory::Dispose() {
    if (!subscriptions_.empty()) subscriptions_.pop_back();
}

}  // namespace Shop::Impl
