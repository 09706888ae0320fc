/*
 * Assembles a profile from its three parts, makes the starting profile of a new player and renders
 * a profile as one line of text. The parts are shared with whoever passed them in, not copied, and
 * the text leaves out the name and the stats.
 */
#include "game_data/profile/ZestoUserProfile.h"

#include "game_data/profile/PlayerSkinManager.h"
#include "game_data/shop/AdCurrency.h"
#include "game_data/shop/ChallengeCurrency.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/InstagramCurrency.h"
#include "game_data/shop/KeyCurrency.h"

#include <fmt/format.h>

namespace Profile::Impl {

ZestoUserProfile::ZestoUserProfile(std::shared_ptr<IUserData> data, std::shared_ptr<IUserInventory> inventory,
                                   std::shared_ptr<IUserStats> stats)
    : data_(std::move(data)), inventory_(std::move(inventory)), stats_(std::move(stats)) {}

std::shared_ptr<ZestoUserProfile> ZestoUserProfile::CreateNew() {
    auto data = std::make_shared<UserData>();
    data->SetName("Player");
    data->SetSkinId(Managers::PlayerSkinManager::DEFAULT_SKIN);
    data->SetBallId(Managers::PlayerSkinManager::DEFAULT_BALL_SKIN);
    auto inventory = std::make_shared<UserInventory>();
    // The order here is also the order in which ToString writes the wallet entries.
    inventory->SetCurrencies({
        std::make_shared<Shop::Impl::CoinCurrency>(),
        std::make_shared<Shop::Impl::AdCurrency>(),
        std::make_shared<Shop::Impl::KeyCurrency>(),
        std::make_shared<InstagramCurrency>(),
        std::make_shared<Shop::Impl::ChallengeCurrency>(),
    });
    return std::make_shared<ZestoUserProfile>(data, inventory, std::make_shared<UserStats>());
}

std::string ZestoUserProfile::ToString() const {
    std::string inventory;
    // A null inventory gives an empty list, and a null entry is written as "null": items "a" and
    // null with no currencies give "a,null,".
    if (inventory_) {
        for (auto& currency : inventory_->Currencies()) inventory += (currency ? currency->ToString() : "null") + ",";
        for (auto& item : inventory_->Items()) inventory += (item ? item->InventoryId() : "null") + ",";
    }
    // Null data leaves both ids empty, so with a null inventory too the text is "SkinId: ,
    // Inventory: , BallId: ".
    return fmt::format("SkinId: {}, Inventory: {}, BallId: {}", data_ ? data_->SkinId() : "",
                       inventory, data_ ? data_->BallId() : "");
}

}  // namespace Profile::Impl
