/*
 * Keeps a player's profile in memory as data, inventory and stats, each of which can be replaced
 * without touching the others. The getters hand out the object the profile itself holds, so a
 * change made through a returned pointer shows in the profile at once. Nothing here writes to
 * disk; the repository swaps a part through the setters and passes the profile to its storage.
 */
#pragma once

#include "game_data/profile/IUserProfile.h"

#include <memory>
#include <string>

namespace Profile::Impl {

class ZestoUserProfile : public IUserProfile {
public:
    // Only declared here and defined below the class. The profile holds its parts by interface, so
    // other implementations of those interfaces fit as well.
    class UserData;
    class UserInventory;
    class UserStats;

    ZestoUserProfile(std::shared_ptr<IUserData> data, std::shared_ptr<IUserInventory> inventory,
                     std::shared_ptr<IUserStats> stats);

    std::shared_ptr<IUserData> Data() const override { return data_; }
    void SetData(std::shared_ptr<IUserData> data) override { data_ = std::move(data); }
    std::shared_ptr<IUserStats> Stats() const override { return stats_; }
    void SetStats(std::shared_ptr<IUserStats> stats) override { stats_ = std::move(stats); }
    std::shared_ptr<IUserInventory> Inventory() const override { return inventory_; }
    void SetInventory(std::shared_ptr<IUserInventory> inventory) override { inventory_ = std::move(inventory); }

    // "SkinId: {0}, Inventory: {1}, BallId: {2}"; {1} lists each wallet entry, then each owned
    // id, each followed by ",".
    std::string ToString() const override;

    // A new player's profile: "Player", the default skins, a wallet of coins 0, ads, keys 0,
    // follow and challenge entries, no items.
    static std::shared_ptr<ZestoUserProfile> CreateNew();

private:
    // Each part may be null, because the constructor and the setters store what they are given;
    // test a part before using it, as ToString does.
    std::shared_ptr<IUserData> data_;
    std::shared_ptr<IUserInventory> inventory_;
    std::shared_ptr<IUserStats> stats_;
};

// All three texts start empty until set, and ids are stored unchecked. The getters return
// references to the members, so a later setter call changes what an earlier reference shows; copy
// the text to keep the old value.
class ZestoUserProfile::UserData : public IUserData {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& SkinId() const override { return skinId_; }
    void SetSkinId(std::string id) override { skinId_ = std::move(id); }
    const std::string& BallId() const override { return ballId_; }
    void SetBallId(std::string id) override { ballId_ = std::move(id); }

private:
    std::string name_;
    std::string skinId_;
    std::string ballId_;
};

class ZestoUserProfile::UserInventory : public IUserInventory {
public:
    // The non-const overload gives the list itself, so entries can be added or removed in place
    // without SetCurrencies; Items works the same way.
    CurrencyList& Currencies() override { return currencies_; }
    const CurrencyList& Currencies() const override { return currencies_; }
    void SetCurrencies(CurrencyList currencies) override { currencies_ = std::move(currencies); }
    ItemList& Items() override { return items_; }
    const ItemList& Items() const override { return items_; }
    void SetItems(ItemList items) override { items_ = std::move(items); }

private:
    CurrencyList currencies_;
    ItemList items_;
};

class ZestoUserProfile::UserStats : public IUserStats {
public:
    int64_t TotalScore() const override { return totalScore_; }
    // Replaces the total and does not add to it: setting 10 and then 5 leaves 5.
    void SetTotalScore(int64_t score) override { totalScore_ = score; }

private:
    int64_t totalScore_ = 0;
};

}  // namespace Profile::Impl
