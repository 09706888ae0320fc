#pragma once

#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/IShopItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Managers {

// The menu badge that announces a newly affordable skin, once per skin.
class AvailableItemsHighlightManager {
public:
    static constexpr const char* VIEWED_AVAILABLE_ITEMS_INVENTORY_IDS = "viewed_available_items_inventory_ids";

    explicit AvailableItemsHighlightManager(std::shared_ptr<Profile::IUserProfileModel> userProfileModel);

    // True when some item is locked, not yet announced and costs no more than the coins.
    bool HasAvailableItems(const std::vector<std::shared_ptr<Shop::IShopItem>>& items) const;
    // Adds those items to the announced ids and saves the list.
    void CommitViewedItems(const std::vector<std::shared_ptr<Shop::IShopItem>>& items);

private:
    // The saved text split at every ",", empty entries kept (an absent key gives one).
    std::vector<std::string> ViewedIds() const;
    bool IsNewAndAffordable(const Shop::IShopItem& item, const std::vector<std::string>& viewed, float coins) const;
    float Coins() const;

    std::shared_ptr<Profile::IUserProfileModel> _userProfileModel;
};

}  // namespace Managers
