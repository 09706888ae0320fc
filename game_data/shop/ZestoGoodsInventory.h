#pragma once

#include "engine/core/Subscription.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/IGoodsInventory.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <memory>
#include <vector>

namespace Shop::Impl {

// Every goods row with its price and whether the player lacks it; reloaded whenever the
// owned items change while initialized.
class ZestoGoodsInventory : public IGoodsInventory {
public:
    ZestoGoodsInventory(std::shared_ptr<Profile::IUserProfileModel> userModel,
                        std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> zestoShopGoods);

    const std::vector<std::shared_ptr<IGood>>& Inventory() const override { return inventory_; }
    engine::Event<>& OnInventoryUpdated() override { return onInventoryUpdated_; }
    // Loads, then follows the profile's item changes. Each call adds one such subscription
    // and each Dispose removes one.
    void Initialize() override;
    void Dispose() override;

    // The price of a row as a currency object of its kind; follow-free kinds (special mission,
    // daily) cost 0, and an unknown kind is priced as coins.
    static std::shared_ptr<ICurrency> CreatePrice(const Shop::ZestoShop::ZestoShopGoods::ZestoShopGood& row);

private:
    void Load();

    std::shared_ptr<Profile::IUserProfileModel> _userModel;
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> _zestoShopGoods;
    std::vector<std::shared_ptr<IGood>> inventory_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Event<> onInventoryUpdated_;
};

}  // namespace Shop::Impl
