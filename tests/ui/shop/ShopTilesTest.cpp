/*
 * Checks the shop's small parts on their own: the skin tile, the page of tiles, the tabs, the key
 * row and the pager. Tests make each part from its UI/Shop template, feed it items or progress,
 * and read back the objects, colours and sprites it shows. Challenge and day counts come from the
 * level manager and the statistics, so they are set before a tile is drawn. The pager tests build
 * on the same scene and record each page change in order.
 */
#include "ui/UiSceneFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "ui/shop/ChooseShopButton.h"
#include "ui/shop/KeysView.h"
#include "ui/shop/ShopListElement.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SwipeControllerV.h"

#include <memory>
#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

using Ui::Screens::Shop::ShopListElement;
using Currency = Shop::ZestoShop::ZestoShopGoods::Currency;

// An item as the shop lists it, for a row of the shipped goods table.
class ListedItem : public Shop::IShopItem {
public:
    // The icon path is built from id_, not from the parameter, which has been moved from by then.
    // This relies on id_ being declared before icon_, as members are initialised in order of
    // declaration.
    ListedItem(std::string id, bool locked, float cost = 250.f, int category = 0)
        : id_(std::move(id)), icon_("Shop/Icons/" + id_), locked_(locked), cost_(cost), category_(category) {}
    Shop::InventoryType GetInventoryType() const override { return Shop::InventoryType::Human; }
    const std::string& InventoryId() const override { return id_; }
    const std::string& Icon() const override { return icon_; }
    const std::string& SkinPrefab() const override { return prefab_; }
    bool IsLocked() const override { return locked_; }
    int CategoryId() const override { return category_; }
    float Cost() const override { return cost_; }
    const std::string& Name() const override { return id_; }

private:
    std::string id_, icon_, prefab_;
    bool locked_;
    float cost_;
    int category_;
};

class ShopTiles : public UiScene {
protected:
    void SetUp() override {
        BuildUi();
        goodsTable = Shop::ZestoShop::ZestoShopGoods::LoadDefault();
        settings = Shop::ZestoShop::ZestoShopSettings::Load(Shop::ZestoShop::ZestoShopSettings::DefaultPath);
        // A failed assertion in SetUp keeps the test body from running, so the tests may use both
        // pointers unchecked.
        ASSERT_TRUE(goodsTable && settings);
    }
    // The shipped row of a good type.
    std::string IdOf(Shop::ZestoShop::ZestoShopGoods::GoodType type) const { return goodsTable->FindByGoodType(type)->inventoryId; }
    // The currency is passed apart from the item, so one skin can be drawn under several price
    // kinds. The item keeps its default cost of 250, which is the price text the tests look for.
    ShopListElement* Tile(const std::string& id, bool locked, Currency currency) {
        auto* tile = Make("UI/Shop/ShopListElement")->GetComponent<ShopListElement>();
        tile->Draw(std::make_shared<ListedItem>(id, locked), currency, settings);
        return tile;
    }
    // An unset reference reads as off, so a part that the template lacks passes a check for hidden
    // but fails one for shown.
    static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goodsTable;
    Shop::ZestoShop::ZestoShopSettings* settings = nullptr;
};

TEST_F(ShopTiles, ProgressBarsOfChallengeAndDailySkins) {
    using G = Shop::ZestoShop::ZestoShopGoods::GoodType;
    struct Case {
        const char* name;
        G skin;
        Currency currency;
        int completedChallenges, daysInGame;
        bool shown;
        float fill;
    };
    // Challenge fill is wins over the prize's number: 1 of 3 gives a third, and a fourth win
    // removes the bar. Daily fill is (days - 1) / 8 held between 0 and 1: 8 days give 7/8, 0 days
    // would be negative and give 0, and 30 days would pass 1 and give 1.
    const Case cases[] = {
        // DeathBall is the prize of the third challenge.
        {"challenge, 1 of 3 won", G::DeathBall, Currency::Challenge, 1, 0, true, 1.f / 3.f},
        {"challenge, 3 of 3 won", G::DeathBall, Currency::Challenge, 3, 0, true, 1.f},
        {"challenge, more than 3 won", G::DeathBall, Currency::Challenge, 4, 0, false, 0.f},
        // HeartBall is the ninth calendar day (index 8).
        {"daily, eight days", G::HeartBall, Currency::Daily, 0, 8, true, 7.f / 8.f},
        {"daily, before the second claim", G::HeartBall, Currency::Daily, 0, 1, true, 0.f},
        {"daily, never claimed", G::HeartBall, Currency::Daily, 0, 0, true, 0.f},
        {"daily, past its day", G::HeartBall, Currency::Daily, 0, 30, true, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        levelManager->SetLastCompletedChallenge(c.completedChallenges);
        statistics->SetDaysInGame(c.daysInGame);
        auto* tile = Tile(IdOf(c.skin), true, c.currency);
        EXPECT_EQ(On(tile->ProgressBarObject), c.shown);
        // The fill is compared just for visible bars; the 0 in the hidden case is a filler.
        if (c.shown) EXPECT_NEAR(tile->progressBarImage->FillAmount(), c.fill, 1e-5f);
        EXPECT_TRUE(On(tile->LockState));
        EXPECT_FALSE(On(tile->Instagram));
    }
}

TEST_F(ShopTiles, LockPriceAndBadgesFollowTheSkinAndItsPriceKind) {
    using G = Shop::ZestoShop::ZestoShopGoods::GoodType;
    auto* coinSkin = Tile(IdOf(G::BaseballBall), true, Currency::Coin);
    EXPECT_TRUE(On(coinSkin->LockState));
    EXPECT_TRUE(On(coinSkin->PriceHolder));
    EXPECT_EQ(coinSkin->Cost->GetText(), "250");
    EXPECT_EQ(coinSkin->NormalIcon->Color(), coinSkin->normalColor);
    coinSkin->ShowAvailableForPurchase(true);
    EXPECT_TRUE(On(coinSkin->AvailableForPurchase));

    // The same skin as above under another price kind: the follow badge replaces the price, and
    // asking for the purchase badge has no effect.
    auto* follow = Tile(IdOf(G::BaseballBall), true, Currency::Instagram);
    EXPECT_TRUE(On(follow->Instagram));
    EXPECT_FALSE(On(follow->PriceHolder));
    follow->ShowAvailableForPurchase(true);
    EXPECT_FALSE(On(follow->AvailableForPurchase));

    auto* owned = Tile(IdOf(G::BaseballBall), false, Currency::Coin);
    EXPECT_FALSE(On(owned->LockState));
    EXPECT_FALSE(On(owned->PriceHolder));
    owned->Select(true);
    EXPECT_TRUE(On(owned->Selection));

    // Not in the table: drawn as a plain coin skin, not a crash.
    auto* unknown = Tile("no_such_skin", true, Currency::Coin);
    EXPECT_TRUE(On(unknown->LockState));
    EXPECT_FALSE(On(unknown->ProgressBarObject));

    // A click through the event system selects the tile's skin (the tiles lie on one another).
    for (auto* other : {coinSkin, follow, unknown}) engine::Lifecycle::DestroyImmediate(other->GetGameObject());
    std::shared_ptr<Shop::IShopItem> selected;
    auto sub = owned->SelectSkin.Subscribe([&](std::shared_ptr<Shop::IShopItem> skin) { selected = skin; });
    Frame();
    EXPECT_TRUE(eventSystem->Click(owned->GetGameObject()));
    // Compares pointers, so the event must pass on the very item the tile was drawn with, not an
    // equal one.
    EXPECT_EQ(selected, owned->Skin());
}

TEST_F(ShopTiles, LockedKeySkinsShowDarkIconsAndAPageHoldsNineTiles) {
    auto* tile = Make("UI/Shop/ShopListElement")->GetComponent<ShopListElement>();
    std::string keySkin;
    for (const auto& row : goodsTable->Goods()) {
        // Without a break the last matching row wins; which key skin it is does not matter, and
        // the assertion below stops the test if there is none.
        if (row.category == Shop::ZestoShop::ZestoShopCategory::BuyWithKeys) keySkin = row.inventoryId;
    }
    ASSERT_FALSE(keySkin.empty());
    tile->Draw(std::make_shared<ListedItem>(keySkin, true), Currency::Key, settings);
    EXPECT_EQ(tile->NormalIcon->Color(), tile->blackColor);
    // Redraws the same tile as owned, so Draw has to set the normal colour back and not just
    // darken locked skins.
    tile->Draw(std::make_shared<ListedItem>(keySkin, false), Currency::Key, settings);
    EXPECT_EQ(tile->NormalIcon->Color(), tile->normalColor);

    auto* page = Make("UI/Shop/ShopPanel")->GetComponent<ShopPanel>();
    page->Initialize(Shop::ZestoShop::ZestoShopCategory::BuyWithCoins);
    int added = 0;
    // Ten skins are offered and the tenth is refused, which leaves skin0 to skin8 on the page.
    for (int i = 0; i < 10; ++i) added += page->TryAddElement(std::make_shared<ListedItem>("skin" + std::to_string(i), true)) ? 1 : 0;
    EXPECT_EQ(added, 9);
    EXPECT_EQ(page->Elements().size(), 9u);
    EXPECT_EQ(page->ItemIds().back(), "skin8");
}

TEST_F(ShopTiles, TabsAndKeyRow) {
    auto* tab = Make("UI/Shop/ShopTab")->GetComponent<ChooseShopButton>();
    int clicks = 0;
    tab->AddListener([&] { ++clicks; });
    // Gives the tab time to settle before the click; the later half-second runs do the same after
    // each change of state.
    Run(0.5f);
    EXPECT_TRUE(eventSystem->Click(tab->GetGameObject()));
    EXPECT_EQ(clicks, 1);
    tab->ActiveButton(true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tab->GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, tab->activeYPosition);
    eventSystem->Click(tab->GetGameObject());
    EXPECT_EQ(clicks, 1);  // the active tab does not react
    tab->ActiveButton(false);
    Run(0.5f);
    eventSystem->Click(tab->GetGameObject());
    EXPECT_EQ(clicks, 2);

    auto* keys = Make("UI/Shop/KeysView")->GetComponent<Ui::KeysView>();
    // Two keys out of three slots: the first two show the available sprite and the last the
    // unavailable one.
    keys->UpdateKeys(2);
    std::vector<std::string> sprites;
    for (auto& key : keys->_keys) sprites.push_back(key->Sprite());
    EXPECT_EQ(sprites, (std::vector<std::string>{keys->AvailableKey, keys->AvailableKey, keys->UnavailableKey}));
}

class Pager : public ShopTiles {
protected:
    void SetUp() override {
        ShopTiles::SetUp();
        pager = Make("UI/Shop/ShopPager")->GetComponent<SwipeControllerV>();
        // Subscribed before Initialize, so a page change raised while setting up would be
        // recorded. The lists the tests expect begin with page 1 or 2, so opening on page 0 must
        // raise nothing.
        sub = pager->OnPageChanged.Subscribe([this](int page) { pages.push_back(page); });
        pager->Initialize(4);
        Frame();
    }
    // A drag across the pager through the event system, `dx` pixels to the right.
    void Swipe(float dx) {
        // The drag starts at the pager's centre in world space, so it hits the pager wherever the
        // layout puts it. A negative dx moves to the next page, a positive one to the page before.
        const auto rect = pager->GetGameObject().GetComponent<engine::ui::RectTransform>()->WorldRect();
        const glm::vec2 centre{rect.x + rect.width / 2.f, rect.y + rect.height / 2.f};
        eventSystem->Drag(centre, centre + glm::vec2(dx, 0.f), 10);
        Frame();
    }
    SwipeControllerV* pager = nullptr;
    std::vector<int> pages;
    engine::Subscription sub;
};

TEST_F(Pager, DragsTurnAPageOnlyWhenLongEnoughAndStopAtTheEnds) {
    EXPECT_EQ(pager->Dots().size(), 4u);
    Swipe(-50.f);  // shorter than swipeDelay
    EXPECT_EQ(pager->CurrentPage(), 0);
    Swipe(300.f);  // to the right on the first page
    EXPECT_EQ(pager->CurrentPage(), 0);
    // Five long drags over four pages: the first three reach pages 1, 2 and 3, and the last two
    // change nothing and raise no event.
    for (int i = 0; i < 5; ++i) Swipe(-300.f);
    EXPECT_EQ(pager->CurrentPage(), 3);  // the last page is the page count less one
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pager->Dots()[3]->Sprite(), pager->dotsSelectionSprite);
    EXPECT_EQ(pager->Dots()[0]->Sprite(), pager->dotsNonSelectionSprite);
    Swipe(300.f);
    EXPECT_EQ(pager->CurrentPage(), 2);
}

TEST_F(Pager, GoToPageStepsOnePagePerFrameAndEndsWithThePager) {
    // The first step is taken inside the call, so page 1 is recorded before a frame runs; pages 2
    // and 3 take one frame each.
    pager->GoToPage(3);
    EXPECT_EQ(pages, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    Frame();
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    // With four pages the valid range is 0 to 3, so 9 and -1 are ignored and the pager stays on
    // page 3.
    pager->GoToPage(9);  // no such page
    pager->GoToPage(-1);
    Frame();
    EXPECT_EQ(pager->CurrentPage(), 3);

    // Going from 3 to 0 steps to page 2 at once. The pager is destroyed before the next step, so
    // pages 1 and 0 must never be reported in the two frames after.
    pager->GoToPage(0);
    engine::Lifecycle::DestroyImmediate(pager->GetGameObject());  // its stepping ends with it
    Frame();
    Frame();
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(Pager, TopMarginFollowsTheScreenShape) {
    struct Case {
        int width, height, margin;
    };
    // Height over width is 2, 1.5 and 1.33 here. The margin does not simply grow with it: 1.5
    // gives the smallest, 24, and the squarest screen gets 60.
    for (const Case c : {Case{1000, 2000, 140}, Case{1000, 1500, 24}, Case{1000, 1330, 60}}) {
        engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(pager->TopOffset(), c.margin) << c.height;
    }
    // The resolution is set through static calls and would otherwise stay changed for the tests
    // that follow.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace uiscreenstest
