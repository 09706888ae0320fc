/*
 * Tests the prize box, the skin offer, the challenge intro and the rating popup against the shared
 * scene. The popup cases follow one path: show through the manager, step a frame, fetch the popup
 * with Open, click its buttons by path, then run long enough for it to hide. Outcomes are read
 * from the profile, the recorded analytics, the ad requests and the opened addresses rather than
 * from the popup alone. Many buttons are clicked twice on purpose, since a reward, payment or
 * event must happen once per showing.
 */
#include "PopupsScene.h"

#include "engine/platform/Localization.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game_data/shop/KeyCurrency.h"
#include "ui/popups/BuyHumanPopup.h"
#include "ui/popups/ChallengeWelcomePopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/menu/SupportSettings.h"

#include <set>

namespace popupstest {
namespace {

using Goods = Shop::ZestoShop::ZestoShopGoods;

// The last event of that name, or null.
const gamedatatest::RecordingAnalytics::Sent* Last(const gamedatatest::RecordingAnalytics& analytics, const std::string& name) {
    // Searches from the newest event backwards. The result points into the recorder's own list, so
    // read it before that list is cleared or grows.
    for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// Adds nothing to the scene; it gives these cases their own suite name.
class RewardPopups : public PopupsScene {};

TEST_F(RewardPopups, CoinPrizesStepThroughTheirRangeAndAStepOfZeroPaysTheFirstValue) {
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(7);
    std::set<int> seen;
    // 400 draws over five values leave practically no chance of missing one, and comparing whole
    // sets also catches a value off the steps, such as 15 or 60.
    for (int i = 0; i < 400; ++i) seen.insert(PrizePopup::DrawCoins(10, 50, 10));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40, 50}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PrizePopup::DrawCoins(10, 50, 0), 10);
    EXPECT_EQ(PrizePopup::DrawCoins(50, 10, 10), 50) << "a range the wrong way round pays its first value";
}

TEST_F(RewardPopups, TheSkinPrizeFallsBackToTheOtherKindWhenEveryOneSoughtIsOwned) {
    Frame();
    const auto goods = ServiceLocator::Instance()->Get<Goods>();
    // Owning every character unlocked by video leaves only balls to draw, so the draw has to fall
    // back.
    for (const auto& row : goods->Goods())
        if (row.category == Shop::ZestoShop::ZestoShopCategory::BuyWithAds && row.inventoryType == Shop::InventoryType::Human)
            Profile().AddItem(std::make_shared<Goods::ZestoShopGood>(row));
    // The pick is random, so one lucky draw would prove little; it is repeated.
    for (int i = 0; i < 20; ++i) {
        const auto* skin = PrizePopup::DrawSkin(*goods, 0.f, 0.5f);  // a character is sought
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->inventoryType, Shop::InventoryType::Ball);
    }
    // This pass has no kind filter, so the balls become owned as well. Neither the sought kind nor
    // the fallback has anything left, and the draw returns null.
    for (const auto& row : goods->Goods())
        if (row.category == Shop::ZestoShop::ZestoShopCategory::BuyWithAds) Profile().AddItem(std::make_shared<Goods::ZestoShopGood>(row));
    EXPECT_EQ(PrizePopup::DrawSkin(*goods, 0.f, 0.5f), nullptr);
}

TEST_F(RewardPopups, TheFirstFreeGiftIsASkinThatTheClaimEquips) {
    Frame();
    PrizePopupInfo info;
    info.isPrizeByAds = false;
    bool closed = false;
    ASSERT_TRUE(popups->ShowGiftPopup([&] { closed = true; }, info));
    Frame();
    auto* gift = Open<PrizePopup>();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->Reward().isSkin) << "the first gift box holds a skin while one is left";
    EXPECT_FALSE(gift->IsAdsReward());
    // Copied now, because the popup may be destroyed once it has closed and the checks at the end
    // still need the id.
    const std::string id = gift->Reward().shopItem->InventoryId();
    int opened = 0;
    auto openSub = PrizePopup::OnOpenPrize.Subscribe([&] { ++opened; });
    // Open and Closed are separate buttons that lead to the same opening, so the pair must count
    // once.
    Click(gift->GetGameObject(), "Open");
    Click(gift->GetGameObject(), "Closed");  // a second open does nothing
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ads->requests.empty()) << "a free box opens without a video";
    // Ownership is checked straight after the opening, while equipping is checked only after Next
    // has been clicked.
    EXPECT_TRUE(Profile().HasItem(*gift->Reward().shopItem));
    // Gives the reveal time to play out before Next is clicked.
    Run(2.f);
    Click(gift->GetGameObject(), "Next");
    Run(1.f);
    EXPECT_TRUE(closed);
    // The drawn skin may be a ball or a character; the kind decides which worn id and which
    // purchase event to look at.
    const bool ball = Item(id)->GetInventoryType() == Shop::InventoryType::Ball;
    EXPECT_EQ(ball ? Profile().CurrentBallSkinId() : Profile().CurrentSkinId(), id);
    EXPECT_EQ(Count("offer_gift_for_ad_show"), 1u);
    EXPECT_EQ(Count(ball ? "BALL_BUY" : "CHARACTER_BUY"), 1u);
    EXPECT_EQ(Last(*analytics, ball ? "BALL_BUY" : "CHARACTER_BUY")->parameters.at("currency_type"), "gift");
}

TEST_F(RewardPopups, AVideoBoxStartsOneUnlockAtATimeAndASkipForfeitsThePrize) {
    Frame();
    ASSERT_TRUE(popups->ShowGiftPopup({}, PrizePopupInfo{true}));
    Frame();
    auto* gift = Open<PrizePopup>();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->IsAdsReward());
    // The ad double only records a request, so the unlock stays pending until the test calls its
    // success callback. All three clicks therefore fall within one pending unlock.
    Click(gift->GetGameObject(), "Open");
    Click(gift->GetGameObject(), "Open");
    Click(gift->GetGameObject(), "Closed");
    EXPECT_EQ(ads->requests.size(), 1u) << "one video while the first unlock is pending";
    EXPECT_FALSE(gift->IsRewardAvailable());
    // The box may be gone by the time the video ends: it is only looked at while it lives.
    const engine::Ref<PrizePopup> box(gift);
    PressBack();  // before the leave button shows: a skip
    EXPECT_EQ(Count("offer_gift_for_ad_skip"), 1u);
    // Taken before the late callback, so that any change it made to the worn skin would show.
    const std::string worn = Profile().CurrentSkinId();
    ads->requests[0].success();  // the video ends after the box began to hide
    // Passes whether the box is already destroyed or still hiding; the Ref is tested first so a
    // dead popup is not touched.
    EXPECT_TRUE(!box || !box->IsRewardAvailable()) << "a skipped box is not revealed";
    EXPECT_EQ(Profile().CurrentSkinId(), worn) << "nor its prize equipped";
    Run(1.f);
    EXPECT_EQ(Open<PrizePopup>(), nullptr);
}

TEST_F(RewardPopups, AFailedSkinOfferNeitherEquipsNorCloses) {
    Frame();
    const std::string before = Profile().CurrentSkinId();
    // The level flow offers the cheapest coin skin the wallet affords...
    const auto* cheapest = Row(Goods::Currency::Coin);
    ASSERT_NE(cheapest, nullptr);
    // The loop below raises this to the dearest coin price in the table, so the wallet can pay for
    // whichever coin skin the popup picks. Prices of 100, 300 and 200 would give 300.
    float price = cheapest->price;
    for (const auto& row : ServiceLocator::Instance()->Get<Goods>()->Goods())
        if (row.currency == Goods::Currency::Coin && row.price > 0.f) price = std::max(price, row.price);
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(price);
    bool closed = false;
    // The info names no item, which leaves the choice of skin to the popup.
    ASSERT_TRUE(popups->ShowBuyHumanPopup(BuyHumanPopupInfo{}, [&] { closed = true; }));
    Frame();
    auto* offer = Open<BuyHumanPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->OfferedItem(), nullptr) << "the level flow picks a locked coin skin";
    const auto goods = ServiceLocator::Instance()->Get<Goods>();
    const auto* row = goods->FindById(offer->OfferedItem()->InventoryId());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->currency, Goods::Currency::Coin);
    ASSERT_GT(row->price, 0.f);
    // ...and the coins are gone by the time the player presses buy.
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(-static_cast<float>(Coins()));
    // The failed purchase is only tested if the wallet is really empty.
    ASSERT_EQ(Coins(), 0);
    Click(offer->GetGameObject(), "Buy");
    Run(0.5f);
    // The popup must stay open after a refused purchase: the checks below and the second attempt
    // use the same offer.
    EXPECT_FALSE(closed);
    EXPECT_EQ(Profile().CurrentSkinId(), before);
    EXPECT_FALSE(Profile().HasItem(*offer->OfferedItem()));
    EXPECT_EQ(Count("CHARACTER_BUY") + Count("BALL_BUY"), 0u);

    // Exactly one price is added to an empty wallet, so a balance of zero at the end means one
    // payment.
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(row->price);
    Click(offer->GetGameObject(), "Buy");
    Click(offer->GetGameObject(), "Buy");
    Run(1.f);
    EXPECT_TRUE(closed);
    const bool ball = row->inventoryType == Shop::InventoryType::Ball;
    // The row belongs to the goods table, not to the popup, so it can still be read after the
    // offer has closed.
    EXPECT_EQ(ball ? Profile().CurrentBallSkinId() : Profile().CurrentSkinId(), row->inventoryId);
    EXPECT_EQ(Coins(), 0) << "paid once";
    const char* bought = ball ? "BALL_BUY" : "CHARACTER_BUY";
    EXPECT_EQ(Count(bought), 1u);
    ASSERT_NE(Last(*analytics, bought), nullptr);
    EXPECT_EQ(Last(*analytics, bought)->parameters.at("currency_type"), "coin");
    EXPECT_EQ(Count("offer_character_for_coins_skip"), 0u) << "an offer hiding after its unlock sends no skip";
}

TEST_F(RewardPopups, AForcedSkinIsGivenFreeAndAFollowSkinAsksForTheFollow) {
    Frame();
    // The label is a localization key; the button text is compared with its translation, not with
    // the key itself.
    struct Case { Goods::Currency currency; const char* label; };
    for (const Case c : {Case{Goods::Currency::Coin, "GET"}, Case{Goods::Currency::Instagram, "Follow us"}}) {
        const auto* row = Row(c.currency);
        ASSERT_NE(row, nullptr) << "the goods table has no locked skin priced " << c.label << ": the case would test nothing";
        SCOPED_TRACE(row->inventoryId);
        // Naming the item in the info forces the offer to that skin.
        ASSERT_TRUE(popups->ShowBuyHumanPopup(BuyHumanPopupInfo{Item(row->inventoryId)}, {}));
        Frame();
        auto* offer = Open<BuyHumanPopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->buyButtonLocalize->GetText(), engine::Localization::Get(c.label));
        EXPECT_FALSE(offer->plashkaObject->ActiveSelf());
        if (c.currency == Goods::Currency::Coin) {
            Click(offer->GetGameObject(), "Buy");
            EXPECT_TRUE(Profile().HasItem(*Item(row->inventoryId)));
            // The wallet is never filled in this test, so owning the skin with the balance still
            // at zero shows it was free.
            EXPECT_EQ(Coins(), 0);
        } else {
            // The follow offer is dismissed without pressing its button.
            PressBack();
        }
        // The popup has to be gone before the next case shows its own.
        Run(1.f);
        EXPECT_EQ(Open<BuyHumanPopup>(), nullptr);
    }
}

TEST_F(RewardPopups, TheChallengeIntroReadsNoRowPastItsTable) {
    Frame();
    // Far beyond the prize table. The popup must still open, but with its start button hidden and
    // an error logged.
    levels->SetLastCompletedChallenge(999);
    ASSERT_TRUE(popups->ShowChallengeWelcomePopup());
    Frame();
    auto* intro = Open<ChallengeWelcomePopup>();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->startButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no prize row"));
    PressBack();
    Run(1.f);

    // With none completed the next challenge is number 1, which is the digit looked for in the
    // text.
    levels->SetLastCompletedChallenge(0);
    int started = 0;
    auto sub = ChallengeWelcomePopup::OnChallengeStart.Subscribe([&] { ++started; });
    ASSERT_TRUE(popups->ShowChallengeWelcomePopup());
    Frame();
    intro = Open<ChallengeWelcomePopup>();
    ASSERT_NE(intro, nullptr);
    EXPECT_NE(intro->challengeText->GetText().find('1'), std::string::npos);
    Click(intro->GetGameObject(), "Start");
    Click(intro->GetGameObject(), "Start");
    EXPECT_EQ(started, 1);
    // Starting the challenge also ends the first-challenge state in the statistics.
    EXPECT_FALSE(statistics->IsFirstChallenge());
}

TEST_F(RewardPopups, RatingOpensOnlyAWebStorePageAndSendsOneEventPerShowing) {
    Frame();
    struct Case { const char* button; bool opens; };
    for (const Case c : {Case{"Rate", true}, Case{"Later", false}}) {
        SCOPED_TRACE(c.button);
        // Both recorders are emptied so that the counts below belong to this showing alone.
        analytics->events.clear();
        urls->Clear();
        ASSERT_TRUE(popups->ShowRateUs({}));
        Frame();
        auto* rate = Open<RateUsPopup>();
        ASSERT_NE(rate, nullptr);
        // Two clicks and a back press all try to end the same showing; together they may send only
        // one event.
        Click(rate->GetGameObject(), c.button);
        Click(rate->GetGameObject(), c.button);
        PressBack();
        Run(1.f);
        EXPECT_EQ(Count("RATE_US"), 1u);
        EXPECT_EQ(Last(*analytics, "RATE_US")->parameters.at("star"), 0);
        // Fatal, because the next line reads the first address.
        ASSERT_EQ(urls->Urls().size(), c.opens ? 1u : 0u);
        if (c.opens) EXPECT_TRUE(urls->Urls()[0].starts_with("https://"));
    }
    // Rejected are schemes other than http and https, and an https address with no host. The
    // upper-case address further down shows that the scheme is matched without regard to case.
    for (const char* bad : {"ftp://store.example/app", "mailto:a@b.example", "javascript:alert(1)", "https://", "file:///etc/passwd"})
        EXPECT_FALSE(SupportSettings::IsStorePageAddress(bad)) << bad;
    EXPECT_TRUE(SupportSettings::IsStorePageAddress("https://store.example/app?id=1"));
    EXPECT_TRUE(SupportSettings::IsStorePageAddress("HTTP://store.example"));
}

}  // namespace
}  // namespace popupstest
