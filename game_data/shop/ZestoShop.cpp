/*
 * Lists the goods for display and passes purchases on to the unlock manager. Open starts the
 * inventory, builds the list and subscribes, so that a later inventory update rebuilds the list
 * and raises the show room event. Purchase does not touch the list itself: a changed lock state
 * comes back through the inventory's event. Close stops the updates but leaves the last list
 * readable.
 */
#include "game_data/shop/ZestoShop.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game_data/shop/ZestoShopItem.h"

#include <stdexcept>

namespace Shop::Impl {

ZestoShop::ZestoShop(std::shared_ptr<IGoodsInventory> inventory, std::shared_ptr<IUnlockManager> unlockManager,
                     std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> zestoShopGoods)
    : _inventory(std::move(inventory)),
      _unlockManager(std::move(unlockManager)),
      _zestoShopGoods(std::move(zestoShopGoods)) {
    if (!_inventory || !_unlockManager || !_zestoShopGoods)
        throw std::invalid_argument("ZestoShop needs an inventory, an unlock manager and a goods table");
}

void ZestoShop::List() {
    goods_.clear();
    const auto& inventory = _inventory->Inventory();
    // The table sets the order of the shop; the inventory is only searched by id for the price and
    // locked state.
    for (auto& row : _zestoShopGoods->Goods()) {
        std::shared_ptr<IGood> good;
        for (auto& candidate : inventory) {
            if (candidate->InventoryId() == row.inventoryId) {
                good = candidate;
                break;
            }
        }
        if (!good) continue;  // both lists come from the same rows; a table reloaded meanwhile is skipped
        ZestoShopItem::Builder builder;
        builder.inventoryType = good->GetInventoryType();
        builder.inventoryId = good->InventoryId();
        builder.category = static_cast<Shop::ZestoShop::ZestoShopCategory>(good->CategoryId());
        // The price object is shared with the inventory's item, not copied.
        builder.value = good->Value();
        builder.isLocked = good->IsLocked();
        builder.icon = row.icon;
        builder.skinPrefab = row.skinPrefab;
        builder.name = row.name;
        goods_.push_back(builder.Build());
    }
    onShowRoomUpdated_.Raise();
}

void ZestoShop::Open() {
    // Has to run before List, which would otherwise find no loaded goods to match with the rows.
    _inventory->Initialize();
    List();
    subscriptions_.push_back(_inventory->OnInventoryUpdated().Subscribe([this] { List(); }));
}

void ZestoShop::Close() {
    _inventory->Dispose();
    if (!subscriptions_.empty()) subscriptions_.pop_back();
}

void ZestoShop::Purchase(std::shared_ptr<IShopItem> item, std::function<void(bool)> callback, bool isForce) {
    // Takes item and callback by reference, so it may be used only until the callback is moved
    // into Unlock below.
    auto refuse = [&](const char* why) {
        engine::Log::Warning("Purchase of '{}' refused: {}", item ? item->InventoryId() : std::string("(none)"), why);
        if (callback) callback(false);
    };
    // A cast across to a sibling base, so it needs the runtime type. A null item also gives null
    // and is refused here.
    auto good = std::dynamic_pointer_cast<IGood>(item);
    if (!good) return refuse("not a shop item");
    bool known = false;
    for (auto& candidate : _inventory->Inventory()) {
        if (candidate->InventoryId() == item->InventoryId()) {
            known = true;
            break;
        }
    }
    if (!known) return refuse("the id is not in the goods inventory");
    // A payment and its skin are one change to the store: a kill between them loses neither.
    engine::PreferencesTransaction transaction;
    // Unlock may change the owned items and so rebuild goods_ before it returns; the shared
    // pointers held here keep the bought item alive meanwhile.
    _unlockManager->Unlock(good, isForce, std::move(callback));
}

std::vector<std::shared_ptr<IShopItem>> ZestoShop::GetCategoryGoods(int categoryId) const {
    std::vector<std::shared_ptr<IShopItem>> out;
    for (auto& item : goods_) {
        // Keeps the shop's order; an id that no item has gives an empty list.
        if (item->CategoryId() == categoryId) out.push_back(item);
    }
    return out;
}

}  // namespace Shop::Impl
