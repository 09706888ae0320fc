#pragma once

#include "engine/core/Event.h"
#include "game_data/profile/IUserData.h"
#include "game_data/profile/IUserInventory.h"
#include "game_data/profile/IUserStats.h"
#include "game_data/shop/ICurrency.h"
#include "game_data/shop/IInventoryItem.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Profile {

// The player's profile as the game sees it. Every change is in the preferences store when the
// call returns; a change that cannot be saved is undone and reported as false.
class IUserProfileModel {
public:
    virtual ~IUserProfileModel() = default;

    virtual engine::Event<std::shared_ptr<IUserData>>& OnDataUpdated() = 0;
    virtual engine::Event<std::shared_ptr<IUserStats>>& OnStatsUpdated() = 0;
    virtual engine::Event<>& OnInventoryUpdated() = 0;
    // (the replaced wallet entry, still holding the old balance; the change)
    virtual engine::Event<std::shared_ptr<Shop::ICurrency>, float>& OnWalletUpdated() = 0;
    virtual engine::Event<std::string>& OnHumanSkinUpdated() = 0;
    virtual engine::Event<std::string>& OnBallSkinUpdated() = 0;

    // The first wallet entry of currency class T; null when the wallet has none.
    template <class T>
    std::shared_ptr<Shop::ICurrency> GetWallet() const { return GetWalletOf(typeid(T)); }
    // False (nothing changed) when the balance would fall below 0 or the change cannot be saved.
    template <class T>
    bool UpdateWallet(float amount) { return UpdateWalletOf(typeid(T), amount); }
    template <class T>
    bool ResetWallet() { return ResetWalletOf(typeid(T)); }

    virtual std::shared_ptr<Shop::ICurrency> GetWalletOf(std::type_index currency) const = 0;
    virtual bool UpdateWalletOf(std::type_index currency, float amount) = 0;
    virtual bool ResetWalletOf(std::type_index currency) = 0;

    virtual bool AddItem(std::shared_ptr<Shop::IInventoryItem> item) = 0;
    virtual bool RemoveItem(const Shop::IInventoryItem& item) = 0;
    virtual void UpdateInventory() = 0;
    virtual const ItemList& InventoryItems() const = 0;
    virtual bool HasItem(const Shop::IInventoryItem& item) const = 0;

    virtual const std::string& CurrentSkinId() const = 0;
    virtual bool SetCurrentSkinId(const std::string& id) = 0;
    virtual const std::string& CurrentBallSkinId() const = 0;
    virtual bool SetCurrentBallSkinId(const std::string& id) = 0;

    virtual void Bind() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Profile
