#pragma once

#include "engine/core/Subscription.h"
#include "game_data/profile/IUserProfile.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/profile/IUserProfileRepository.h"

#include <memory>
#include <string>

namespace Shop::ZestoShop {
class ZestoShopGoods;
}

namespace Profile::Impl {

class UserProfileModel : public IUserProfileModel {
public:
    explicit UserProfileModel(std::shared_ptr<IUserProfileRepository> profileRepository);

    engine::Event<std::shared_ptr<IUserData>>& OnDataUpdated() override { return onDataUpdated_; }
    engine::Event<std::shared_ptr<IUserStats>>& OnStatsUpdated() override { return onStatsUpdated_; }
    engine::Event<>& OnInventoryUpdated() override { return onInventoryUpdated_; }
    engine::Event<std::shared_ptr<Shop::ICurrency>, float>& OnWalletUpdated() override { return onWalletUpdated_; }
    engine::Event<std::string>& OnHumanSkinUpdated() override { return onHumanSkinUpdated_; }
    engine::Event<std::string>& OnBallSkinUpdated() override { return onBallSkinUpdated_; }

    std::shared_ptr<Shop::ICurrency> GetWalletOf(std::type_index currency) const override;
    bool UpdateWalletOf(std::type_index currency, float amount) override;
    bool ResetWalletOf(std::type_index currency) override;

    // Appends (an owned id is appended again), saves, then raises OnInventoryUpdated. An id
    // containing "," is refused.
    bool AddItem(std::shared_ptr<Shop::IInventoryItem> item) override;
    // Only a stored item can be removed; a current skin of that id (character or ball, told by
    // id) goes back to its default.
    bool RemoveItem(const Shop::IInventoryItem& item) override;
    void UpdateInventory() override { onInventoryUpdated_.Raise(); }
    const ItemList& InventoryItems() const override;
    // Owned: an id containing "default", a stored id, or every skin while the developer switch
    // is on.
    bool HasItem(const Shop::IInventoryItem& item) const override;

    // The saved id, or the default while the saved id names no skin of its kind in the goods
    // table; what is stored is left as it is, so a later build that knows the skin finds it.
    const std::string& CurrentSkinId() const override;
    // Raises OnHumanSkinUpdated once saved, also for the current value.
    bool SetCurrentSkinId(const std::string& id) override;
    const std::string& CurrentBallSkinId() const override;
    bool SetCurrentBallSkinId(const std::string& id) override;

    void Bind() override;
    void Dispose() override { profileSubscription_.Unsubscribe(); }

    bool IsBound() const { return static_cast<bool>(_userProfile); }
    // The goods table that tells which saved skin ids name a skin; without one (or with an
    // empty one) every saved id is taken as it stands.
    void SetKnownSkins(std::shared_ptr<const Shop::ZestoShop::ZestoShopGoods> goods) { knownSkins_ = std::move(goods); }

private:
    void IUserProfileRepositoryOnProfileUpdated(std::shared_ptr<IUserProfile> profile) { _userProfile = std::move(profile); }
    bool SetWallet(std::type_index currency, float amount);
    bool SetSkin(bool ball, const std::string& id);
    bool Ready(const char* operation) const;
    const std::string& KnownOrDefault(bool ball, const std::string& id) const;

    std::shared_ptr<IUserProfile> _userProfile;
    std::shared_ptr<IUserProfileRepository> _profileRepository;
    engine::Subscription profileSubscription_;
    std::shared_ptr<const Shop::ZestoShop::ZestoShopGoods> knownSkins_;
    // The unknown ids already reported, one per kind, so each is logged once.
    mutable std::string reportedSkin_;
    mutable std::string reportedBall_;

    engine::Event<std::shared_ptr<IUserData>> onDataUpdated_;
    engine::Event<std::shared_ptr<IUserStats>> onStatsUpdated_;
    engine::Event<> onInventoryUpdated_;
    engine::Event<std::shared_ptr<Shop::ICurrency>, float> onWalletUpdated_;
    engine::Event<std::string> onHumanSkinUpdated_;
    engine::Event<std::string> onBallSkinUpdated_;
};

}  // namespace Profile::Impl
