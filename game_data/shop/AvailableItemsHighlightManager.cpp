/*
 * Decides whether the menu should announce a skin the player can now afford, and remembers which
 * were announced. HasAvailableItems() only asks; CommitViewedItems() records the same items, so
 * calling it first would silence the badge. Both read the ids afresh from PlayerPrefs and the
 * coins from the profile, and nothing is cached between calls.
 */
#include "game_data/shop/AvailableItemsHighlightManager.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/profile/SavedValues.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IGood.h"

#include <algorithm>
#include <stdexcept>

namespace Managers {

using Profile::Impl::SavedValues;

AvailableItemsHighlightManager::AvailableItemsHighlightManager(
    std::shared_ptr<Profile::IUserProfileModel> userProfileModel)
    : _userProfileModel(std::move(userProfileModel)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!_userProfileModel) throw std::invalid_argument("AvailableItemsHighlightManager needs a profile model");
}

std::vector<std::string> AvailableItemsHighlightManager::ViewedIds() const {
    std::string text = SavedValues::ReadString(VIEWED_AVAILABLE_ITEMS_INVENTORY_IDS).value_or("");
    if (!SavedValues::IsPlainText(text)) {
        engine::Log::Warning("Saved value '{}' is not a list of ids; it is treated as absent",
                             VIEWED_AVAILABLE_ITEMS_INVENTORY_IDS);
        text.clear();
    }
    std::vector<std::string> ids;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // An id must not contain a comma, or it would come back as two. Empty text still yields
        // one empty id.
        ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

float AvailableItemsHighlightManager::Coins() const {
    auto coins = _userProfileModel->GetWallet<Shop::Impl::CoinCurrency>();
    // Without a coin wallet the balance counts as 0.
    return coins ? coins->Amount() : 0.f;
}

bool AvailableItemsHighlightManager::IsNewAndAffordable(const Shop::IShopItem& item,
                                                        const std::vector<std::string>& viewed, float coins) const {
    // The coin pages also hold the skins unlocked by a follow: their cost of 0 buys nothing, so
    // they are never announced as affordable (their tiles show no badge either).
    const auto* good = dynamic_cast<const Shop::IGood*>(&item);
    const auto value = good ? good->Value() : nullptr;
    // An item that is no IGood, or has no price object, passes on and is judged by Cost() alone.
    if (value && !dynamic_cast<const Shop::Impl::CoinCurrency*>(value.get())) return false;
    return item.IsLocked() && item.Cost() <= coins &&
           std::find(viewed.begin(), viewed.end(), item.InventoryId()) == viewed.end();
}

bool AvailableItemsHighlightManager::HasAvailableItems(const std::vector<std::shared_ptr<Shop::IShopItem>>& items) const {
    const auto viewed = ViewedIds();
    const float coins = Coins();
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& item) { return item && IsNewAndAffordable(*item, viewed, coins); });
}

void AvailableItemsHighlightManager::CommitViewedItems(const std::vector<std::shared_ptr<Shop::IShopItem>>& items) {
    auto viewed = ViewedIds();
    const float coins = Coins();
    for (auto& item : items) {
        // The list grows as the loop runs, so an item that appears twice is recorded once.
        if (item && IsNewAndAffordable(*item, viewed, coins)) viewed.push_back(item->InventoryId());
    }
    // Joins with the separator that ViewedIds() splits on, keeping empty entries. On a first save
    // of skin "a" the list is an empty id and "a", the text is ",a", and reading it gives the same
    // two entries.
    std::string text;
    for (size_t i = 0; i < viewed.size(); ++i) {
        if (i) text += ',';
        text += viewed[i];
    }
    engine::PlayerPrefs::SetString(VIEWED_AVAILABLE_ITEMS_INVENTORY_IDS, text);
}

}  // namespace Managers
