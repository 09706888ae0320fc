/*
 * Builds a complete shop over the faulty in-memory profile store, with an ad service that the test
 * controls. A test makes rows with MakeRow, passes them to Build, then buys by id through
 * Purchase. The answers are collected through a callback, which may come during the call or later,
 * for example when the test ends a stored ad request. Build must run before Listed or Purchase,
 * since the shop does not exist until then.
 */
#pragma once

#include "ProfileFixture.h"

#include "game_data/shop/ZestoGoodsInventory.h"
#include "game_data/shop/ZestoShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopItem.h"
#include "game_data/unlock/UnlockManager.h"
#include "game_data/unlock/UnlockWithAdsService.h"
#include "game_data/unlock/UnlockWithChallengeService.h"
#include "game_data/unlock/UnlockWithCoinsService.h"
#include "game_data/unlock/UnlockWithDailyMissionsService.h"
#include "game_data/unlock/UnlockWithInstagramService.h"
#include "game_data/unlock/UnlockWithKeysService.h"
#include "game_data/unlock/UnlockWithSpecialMissionsService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shop_test {

using Goods = Shop::ZestoShop::ZestoShopGoods;
using Row = Goods::ZestoShopGood;

inline Row MakeRow(std::string id, Shop::InventoryType type, Goods::GoodType goodType, int place,
                   Goods::Currency currency, float price,
                   Shop::ZestoShop::ZestoShopCategory category = Shop::ZestoShop::ZestoShopCategory::BuyWithCoins) {
    Row row;
    // The id is moved away here, so the texts below are made from row.inventoryId; an id "hat"
    // gives the icon "Shop/Icons/hat".
    row.inventoryId = std::move(id);
    row.inventoryType = type;
    row.goodType = goodType;
    row.numberInShop = place;
    row.currency = currency;
    row.price = price;
    row.category = category;
    row.name = row.inventoryId + " name";
    row.icon = "Shop/Icons/" + row.inventoryId;
    row.skinPrefab = "Skins/" + row.inventoryId;
    // Rows priced in any other currency keep additionalInfo as Row creates it.
    if (currency == Goods::Currency::Instagram) row.additionalInfo = "https://example.org/follow";
    return row;
}

// An ad service whose rewarded video ends when the test says so.
class FakeAds : public Orvik::Core::Platform::Interfaces::IAds {
public:
    // Holds copies of the callbacks, so the test can still run one after TryShowRewardedVideo has
    // returned.
    struct Request {
        Action closed, success, canceled;
        ErrorAction error;
        std::string placement;
    };
    std::vector<Request> requests;

    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() override { return true; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() override { return false; }
    bool IsBannerLoaded() override { return false; }
    void TryShowRewardedVideo(Action closed, Action success, Action canceled, ErrorAction error,
                              const std::string& placement) override {
        // No callback is run here; the purchase stays open until the test calls one from this
        // request.
        requests.push_back({closed, success, canceled, error, placement});
    }
    bool ShowInterstitial(Action, ErrorAction, const std::string&) override { return false; }
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus) override {}
};

// The model, the seven unlock services, the manager, the inventory and the shop over a small
// goods table, wired as the registry wires them.
class ShopFixture : public profile_test::ProfileFixture {
protected:
    // The parts are made from the bottom up, as each takes the ones before it. A second call
    // replaces them all but keeps the preferences from SetUp, so saved profile data stays.
    void Build(std::vector<Row> humans, std::vector<Row> balls) {
        model = MakeModel();
        goods = std::make_shared<Goods>(std::move(humans), std::move(balls));
        ads = std::make_shared<FakeAds>();
        auto adsService = std::make_shared<Shop::Impl::UnlockWithAdsService>(model);
        // The ad service gets its provider by a setter and not in the constructor, so this must
        // come before a purchase by ad. The fixture keeps the same FakeAds to answer the requests.
        adsService->SetAds(ads);
        instagram = std::make_shared<Shop::Impl::UnlockWithInstagramService>(model);
        auto services = std::make_shared<std::vector<std::shared_ptr<Shop::IUnlockService>>>(
            std::vector<std::shared_ptr<Shop::IUnlockService>>{
                std::make_shared<Shop::Impl::UnlockWithCoinsService>(model), adsService,
                std::make_shared<Shop::Impl::UnlockWithKeysService>(model), instagram,
                std::make_shared<Shop::Impl::UnlockWithChallengeService>(model),
                std::make_shared<Shop::Impl::UnlockWithSpecialMissionsService>(model),
                std::make_shared<Shop::Impl::UnlockWithDailyMissionsService>(model)});
        unlockManager = std::make_shared<Shop::Impl::UnlockManager>(model, services);
        inventory = std::make_shared<Shop::Impl::ZestoGoodsInventory>(model, goods);
        shop = std::make_shared<Shop::Impl::ZestoShop>(inventory, unlockManager, goods);
    }

    // Gives null for an id that is not on sale, and Purchase hands that null on to the shop
    // unchanged.
    std::shared_ptr<Shop::IShopItem> Listed(const std::string& id) const {
        for (auto& item : shop->Goods()) {
            if (item->InventoryId() == id) return item;
        }
        return nullptr;
    }

    // Every answer the callback got, in order.
    std::vector<bool> Purchase(const std::string& id, bool isForce = false) {
        // The list is shared with the callback because an answer may arrive after this method has
        // returned, when a local vector would be gone. The return value is a copy of the answers
        // so far: for an ad still running it is empty, and the later answer shows up in
        // lastAnswers.
        auto answers = std::make_shared<std::vector<bool>>();
        lastAnswers = answers;
        shop->Purchase(Listed(id), [answers](bool ok) { answers->push_back(ok); }, isForce);
        return *answers;
    }

    std::shared_ptr<Profile::Impl::UserProfileModel> model;
    std::shared_ptr<Goods> goods;
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<Shop::Impl::UnlockWithInstagramService> instagram;
    std::shared_ptr<Shop::Impl::UnlockManager> unlockManager;
    std::shared_ptr<Shop::Impl::ZestoGoodsInventory> inventory;
    std::shared_ptr<Shop::Impl::ZestoShop> shop;
    // Belongs to the latest Purchase; a late answer to an earlier one goes to that call's own
    // list, so keep a copy of this pointer to see it.
    std::shared_ptr<std::vector<bool>> lastAnswers;
};

}  // namespace shop_test
