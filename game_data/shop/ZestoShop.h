#pragma once

#include "engine/core/Subscription.h"
#include "game_data/shop/IGoodsInventory.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/unlock/IUnlockManager.h"

#include <memory>
#include <vector>

namespace Shop::Impl {

class ZestoShop : public IShop {
public:
    ZestoShop(std::shared_ptr<IGoodsInventory> inventory, std::shared_ptr<IUnlockManager> unlockManager,
              std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> zestoShopGoods);

    const std::vector<std::shared_ptr<IShopItem>>& Goods() const override { return goods_; }
    engine::Event<>& OnShowRoomUpdated() override { return onShowRoomUpdated_; }
    // Each Open adds one subscription to the inventory and each Close removes one.
    void Open() override;
    // An item whose id is not in the inventory is refused: the callback is told false.
    void Purchase(std::shared_ptr<IShopItem> item, std::function<void(bool)> callback, bool isForce) override;
    void Close() override;
    std::vector<std::shared_ptr<IShopItem>> GetCategoryGoods(int categoryId) const override;

private:
    void List();

    std::shared_ptr<IGoodsInventory> _inventory;
    std::shared_ptr<IUnlockManager> _unlockManager;
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> _zestoShopGoods;
    std::vector<std::shared_ptr<IShopItem>> goods_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Event<> onShowRoomUpdated_;
};

}  // namespace Shop::Impl
