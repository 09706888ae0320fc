#pragma once

#include "engine/core/Event.h"
#include "game_data/shop/IShopItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace Shop {

class IShop {
public:
    virtual ~IShop() = default;
    // Rebuilt with new item objects after every change of the owned items while open.
    virtual const std::vector<std::shared_ptr<IShopItem>>& Goods() const = 0;
    virtual engine::Event<>& OnShowRoomUpdated() = 0;
    virtual void Open() = 0;
    // The unlock rule of the item's price kind; `isForce` skips payment. The callback may be
    // told false before true for one request (a video unlock); act on true only.
    virtual void Purchase(std::shared_ptr<IShopItem> item, std::function<void(bool)> callback, bool isForce) = 0;
    virtual void Close() = 0;
    virtual std::vector<std::shared_ptr<IShopItem>> GetCategoryGoods(int categoryId) const = 0;
};

}  // namespace Shop
