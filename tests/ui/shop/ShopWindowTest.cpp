#include "ui/popups/PopupsScene.h"

#include "engine/data/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/ChooseShopButton.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SwipeControllerV.h"
#include "ui/shop/ShopWindow.h"
#include "ui/shop/ShopWindowInfo.h"

namespace popupstest {
namespace {

using Ui::Screens::Shop::ShopWindow;
using Goods = Shop::ZestoShop::ZestoShopGoods;

class ShopScene : public PopupsScene {
protected:
    ShopWindow* OpenShop(bool humans = true) {
        engine::GameObject* object = engine::Instantiate("UI/Screens/Shop", &popupParent->GetTransform(),
                                                         [&](engine::GameObject& made) {
                                                             if (auto* shop = made.GetComponent<ShopWindow>()) shop->SetAds(ads);
                                                         });
        ShopWindow* shop = object ? object->GetComponent<ShopWindow>() : nullptr;
        if (shop) shop->Show(ShopWindowInfo{humans});
        Run(1.f);
        return shop;
    }
};

TEST_F(ShopScene, PagesFollowTheCategoriesAndTheEquippedSkinIsSelected) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->Pages().empty());
    ASSERT_NE(shop->SelectedSkin(), nullptr);
    EXPECT_EQ(shop->SelectedSkin()->InventoryId(), Profile().CurrentSkinId());
    // Pages run category by category, at most nine tiles each.
    int lastCategory = -1;
    for (const auto& page : shop->Pages()) {
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_LE(page->ItemIds().size(), 9u);
        EXPECT_GE(static_cast<int>(page->Category()), lastCategory);
        lastCategory = static_cast<int>(page->Category());
    }
    EXPECT_EQ(Count("shop_open"), 1u);
    shop->OnChooseButtonClicked(false);
    EXPECT_EQ(Count("shop_open"), 2u);
    EXPECT_EQ(shop->SelectedSkin()->InventoryId(), Profile().CurrentBallSkinId());
}

TEST_F(ShopScene, ALockedSkinIsShownButNeverEquippedAndAnOwnedOneIsEquippedAtOnce) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::string equipped = Profile().CurrentSkinId();
    const auto* row = Row(Goods::Currency::Coin);
    ASSERT_NE(row, nullptr);
    const std::shared_ptr<Shop::IShopItem> locked = Item(row->inventoryId);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->IsLocked());
    shop->SelectSkin(locked);
    EXPECT_EQ(shop->SelectedSkin()->InventoryId(), locked->InventoryId());
    EXPECT_EQ(Profile().CurrentSkinId(), equipped);
    shop->OnUnlockClicked();  // no coins
    EXPECT_EQ(Profile().CurrentSkinId(), equipped);
    bool hidden = false;
    shop->Hide([&] { hidden = true; });
    Run(2.f);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Profile().CurrentSkinId(), equipped) << "leaving with a locked skin selected keeps the equipped one";

    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(locked->Cost());
    std::shared_ptr<Shop::IShopItem> fresh;
    for (const auto& item : Shop()->Goods())
        if (item->InventoryId() == locked->InventoryId()) fresh = item;
    shop->SelectSkin(fresh);
    shop->OnUnlockClicked();
    EXPECT_EQ(Profile().CurrentSkinId(), locked->InventoryId());
    EXPECT_EQ(Count("CHARACTER_BUY"), 1u);
}

TEST_F(ShopScene, ADoubleBackGoesBackOnce) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    int back = 0;
    auto sub = ShopWindow::OnBackClicked.Subscribe([&] { ++back; });
    Click(shop->GetGameObject(), "Back");
    Click(shop->GetGameObject(), "Back");
    PressBack();
    PressBack();
    EXPECT_EQ(back, 1);
}

TEST_F(ShopScene, TheCategoryGuideIsWrittenOnlyWhenThePlayerChangesPage) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(shop->Pages().size(), 2u);
    EXPECT_TRUE(shop->IsCategoryGuidAvailable()) << "opening the shop moves no page for the player";
    shop->OnPageChanged(1);
    EXPECT_FALSE(shop->IsCategoryGuidAvailable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopWindow::kCategoryGuidKey, 0), 1);
}

// What the shop offers for a locked skin of each price kind: coins buy it, a video unlocks a
// random video skin, a follow skin sits on the coin pages with the follow button in place of the
// coin one; keys, challenges, special missions and daily rewards are won elsewhere, so the shop
// shows no coin or follow unlock for them and equips nothing.
TEST_F(ShopScene, EachPriceKindOffersItsOwnUnlockOrNone) {
    using C = Goods::Currency;
    struct Case {
        C currency;
        bool coinUnlock, follow, videoUnlock;
    };
    for (const Case c : {Case{C::Coin, true, false, false}, Case{C::Ad, false, false, true}, Case{C::Instagram, false, true, false},
                         Case{C::Key, false, false, false}, Case{C::Challenge, false, false, false},
                         Case{C::SpecialMissions, false, false, false}, Case{C::Daily, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        const auto* row = Row(c.currency);
        ASSERT_NE(row, nullptr) << "the shipped goods have a skin of each price kind";
        Frame();
        ShopWindow* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        const auto item = Item(row->inventoryId);
        ASSERT_NE(item, nullptr);
        const std::string worn = Profile().CurrentSkinId();
        shop->SelectSkin(item);
        Run(0.2f);  // the pager turns one page a frame to the skin's page
        auto shown = [](const engine::Ref<engine::ui::Button>& b) { return b && b->GetGameObject().ActiveInHierarchy(); };
        EXPECT_EQ(shown(shop->CoinsUnlockSkin), c.coinUnlock);
        EXPECT_EQ(shown(shop->FollowInstagramUnlockButton), c.follow);
        // The video unlock sits on the video skins' page, which the pager keeps beside the others.
        if (c.videoUnlock) EXPECT_TRUE(shown(shop->AdUnlockSkin));
        EXPECT_EQ(Profile().CurrentSkinId(), worn) << "a locked skin is only shown";
        if (c.currency == C::Coin) {
            Profile().UpdateWallet<Shop::Impl::CoinCurrency>(item->Cost());
            shop->SelectSkin(Item(row->inventoryId));
            shop->OnUnlockClicked();
            EXPECT_EQ(Profile().CurrentSkinId(), row->inventoryId);
        }
        if (c.currency == C::Instagram) {
            // The follow button opens the page; the skin is the player's on coming back.
            const size_t opened = urls->Urls().size();
            ASSERT_TRUE(engine::ui::EventSystem::Current()->Click(shop->FollowInstagramUnlockButton->GetGameObject()));
            ASSERT_EQ(urls->Urls().size(), opened + 1);
            EXPECT_EQ(urls->Urls().back(), row->additionalInfo);
            engine.SetApplicationPaused(true);
            engine.SetApplicationPaused(false);
            Frame();
            EXPECT_EQ(Profile().CurrentSkinId(), row->inventoryId) << "the followed skin is owned and worn";
        }
        if (c.currency == C::Ad) {
            const size_t asked = ads->requests.size();
            shop->OnUnlockRandom();
            ASSERT_EQ(ads->requests.size(), asked + 1);
            ads->requests.back().success();
            if (ads->requests.back().closed) ads->requests.back().closed();
            Run(0.5f);
            EXPECT_NE(Profile().CurrentSkinId(), worn) << "the video's skin is owned and worn";
        }
        shop->Hide([] {});
        Run(2.f);
    }
}

// A tab tap rebuilds its tab, also a second tap on the tab just shown while it still moves into
// place: "shop_open" again and the pager back at the equipped skin's page. Once in place the
// shown tab's button is off and a tap does nothing.
TEST_F(ShopScene, ATabTapRebuildsItsTabAlsoWhenItIsTheOneShown) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_GT(shop->Pages().size(), 1u);
    auto* events = engine::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    struct Case {
        const char* tap;
        bool humans;
        bool rebuilds;
        float wait;  // after the tap
    };
    size_t opens = Count("shop_open");
    for (const Case c : {Case{"balls", false, true, 0.05f}, Case{"balls again while it moves", false, true, 1.f},
                         Case{"balls once in place", false, false, 1.f}, Case{"characters", true, true, 0.05f},
                         Case{"characters again while it moves", true, true, 1.f}}) {
        SCOPED_TRACE(c.tap);
        const int away = static_cast<int>(shop->Pages().size()) - 1;
        const int before = shop->SelectedPage();
        if (c.rebuilds) {
            shop->OnPageChanged(away);  // the player swiped to the last page
            ASSERT_EQ(shop->SelectedPage(), away);
        }
        ChooseShopButton* tab = c.humans ? shop->humanShopButton.Get() : shop->ballShopButton.Get();
        events->Click(tab->button->GetGameObject());
        Run(c.wait);
        if (c.rebuilds) ++opens;
        EXPECT_EQ(Count("shop_open"), opens);
        EXPECT_EQ(shop->IsHumanShop(), c.humans);
        ASSERT_NE(shop->SelectedSkin(), nullptr);
        EXPECT_EQ(shop->SelectedSkin()->InventoryId(), c.humans ? Profile().CurrentSkinId() : Profile().CurrentBallSkinId());
        if (c.rebuilds) EXPECT_NE(shop->SelectedPage(), away) << "back at the equipped skin's page";
        else EXPECT_EQ(shop->SelectedPage(), before);
    }
}

// The coins button stands beside the unlock button while a locked coin skin is selected and
// moves to the centre when no unlock button shows, as the layout draws it.
TEST_F(ShopScene, TheCoinsButtonMovesToTheCentreWhenNoUnlockButtonShows) {
    Frame();
    ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* coins = shop->BuyCoins->GetGameObject().GetComponent<engine::ui::RectTransform>();
    auto* centre = shop->centerTransform->GetGameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(centre, nullptr);
    // Where the template puts it, beside the unlock button.
    const engine::GameObject* prototype = engine::Resources::LoadTemplate("UI/Screens/Shop");
    ASSERT_NE(prototype, nullptr);
    const engine::Transform* placed = prototype->GetTransform().Find("View/BuyCoins");
    ASSERT_NE(placed, nullptr);
    const float beside = placed->GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x;
    ASSERT_NE(beside, centre->AnchoredPosition().x);
    const auto* row = Row(Goods::Currency::Coin);
    ASSERT_NE(row, nullptr);
    const auto locked = Item(row->inventoryId);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->IsLocked());
    std::shared_ptr<Shop::IShopItem> owned;
    for (const auto& item : Shop()->Goods()) {
        if (item->GetInventoryType() == Shop::InventoryType::Human && !item->IsLocked() &&
            item->CategoryId() == static_cast<int>(Shop::ZestoShop::ZestoShopCategory::BuyWithCoins))
            owned = item;
    }
    ASSERT_NE(owned, nullptr) << "a coin-category character the player owns";
    struct Case {
        std::shared_ptr<Shop::IShopItem> skin;
        float x;
    };
    for (const Case& c : {Case{owned, centre->AnchoredPosition().x}, Case{locked, beside}, Case{owned, centre->AnchoredPosition().x}}) {
        shop->SelectSkin(c.skin);
        Run(1.f);
        EXPECT_EQ(shop->CoinsUnlockSkin->GetGameObject().ActiveSelf(), c.skin == locked);
        EXPECT_FLOAT_EQ(coins->AnchoredPosition().x, c.x) << c.skin->InventoryId();
    }
}

}  // namespace
}  // namespace popupstest
