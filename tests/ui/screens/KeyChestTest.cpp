/*
 * Plays the key chest popup as a player would: open it, wait for the shuffle, spend keys on
 * chests, ask for more keys by video, and leave. Pick opens one chest and reports whether it held
 * the skin, and the tests build whole games from it to check when the skin is handed over or held
 * back. Seeds are fixed before opening, so each deal is repeatable. Prefs carry the first-game
 * flag and the game counter from one popup to the next, so the order of games matters.
 */
#include "ui/screens/ScreensFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "game_data/rewards/GameKeyReward.h"
#include "game_data/shop/IShop.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/GameKeyRewardButton.h"

#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

class KeyChest : public ScreensScene {
protected:
    void SetUp() override {
        BuildScreens();
        // Three keys are enough for one turn, as each opened chest costs one.
        statistics->UserProfileModel()->UpdateWallet<Shop::Impl::KeyCurrency>(3.f);
    }
    GameKeyPopup* OpenChest() {
        hidden = false;
        auto* popup = Open("UI/Popups/GameKeyPopup")->GetComponent<GameKeyPopup>();
        // The callback runs when the popup has closed; Leave depends on it to show that the
        // closing finished.
        popup->Show({}, [this] { hidden = true; });
        return popup;
    }
    // Waits out the dealing and the shuffle.
    void Shuffle() { Run(4.f); }
    // Opens the first closed chest through the event system; whether it held the skin.
    bool Pick(GameKeyPopup& popup) {
        for (auto& chest : popup.rewardButtons) {
            if (chest->IsEnabled()) {
                const size_t before = popup.AllRewards().size();
                EXPECT_TRUE(Tap(chest->button.Get()));
                Run(2.f);
                // AllRewards holds what is still in the chests, so opening one must remove exactly
                // one entry.
                EXPECT_EQ(popup.AllRewards().size(), before - 1);
                return chest->Reward()->isSkin;
            }
        }
        // Records the failure but lets the test go on, so a loop of picks still reaches its own
        // checks.
        ADD_FAILURE() << "no chest to open";
        return false;
    }
    bool HasSkinReward(const GameKeyPopup& popup) const {
        for (auto& r : popup.AllRewards()) {
            if (r->isSkin) return true;
        }
        return false;
    }
    void Leave(GameKeyPopup& popup) {
        EXPECT_TRUE(Tap(popup.nextButton.Get()));
        Run(1.f);
    }
    bool hidden = false;
};

TEST_F(KeyChest, TheFirstChestGameHandsTheSkinOverAtTheThirdKeyAndTheKeysAreSpentAtOnce) {
    engine::Random::InitState(7);
    auto* popup = OpenChest();
    // The wallet is emptied when the popup opens, not pick by pick; the popup keeps its own count
    // of keys left.
    EXPECT_FLOAT_EQ(Keys(), 0.f);
    ASSERT_TRUE(HasSkinReward(*popup));
    Shuffle();
    EXPECT_FALSE(Pick(*popup));
    EXPECT_FALSE(Pick(*popup));
    // The player cannot leave while a key is left; the button appears after the third pick.
    EXPECT_FALSE(popup->nextButton->GetGameObject().ActiveSelf());
    const bool third = Pick(*popup);
    EXPECT_TRUE(third);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameKeyPopup::IS_FIRST_KEY_REWARD, 1), 0);
    // The skin can be a character or a ball, so the two events are added together: exactly one of
    // them is sent.
    EXPECT_EQ(Count("CHARACTER_BUY") + Count("BALL_BUY"), 1);
    EXPECT_TRUE(popup->nextButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->moreKeysButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count("offer_extra_3_keys_show"), 1);
    Leave(*popup);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Count("offer_extra_3_keys_skip"), 1);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

TEST_F(KeyChest, EveryThirdGameLeftByTheLeaveButtonHandsTheSkinOverAndOtherGamesHoldItBackForFourPicks) {
    // Turns off the first-game rule, which would otherwise hand the skin over at the third key of
    // the first game.
    engine::PlayerPrefs::SetInt(GameKeyPopup::IS_FIRST_KEY_REWARD, 0);
    // Every game deals a skin, so each game meets its rule: handed over at the last key, or held back.
    GameKeyReward* table = GameKeyReward::LoadDefault();
    ASSERT_NE(table, nullptr);
    const float shippedChance = table->skinChance;
    table->skinChance = 1.f;
    // Puts the shipped chance back when the test leaves scope, also when an ASSERT returns early.
    // The table is changed in place, so the forced chance could otherwise reach later tests.
    struct Restore {
        GameKeyReward* table;
        float chance;
        ~Restore() { table->skinChance = chance; }
    } restore{table, shippedChance};
    std::vector<int> counters;
    for (int game = 0; game < 4; ++game) {
        SCOPED_TRACE(game);
        engine::Random::InitState(100 + static_cast<uint32_t>(game));
        // Read before the popup opens, so it is the count this game is dealt under.
        counters.push_back(engine::PlayerPrefs::GetInt(GameKeyPopup::NOT_CHEAT_CHESTS_COUNT, 0));
        statistics->UserProfileModel()->UpdateWallet<Shop::Impl::KeyCurrency>(3.f);
        auto* popup = OpenChest();
        Shuffle();
        const bool handing = counters.back() == popup->countForCheatChest;
        ASSERT_TRUE(HasSkinReward(*popup));
        bool won = false;
        // The |= operator does not short-circuit, so three chests are opened even when an earlier
        // one held the skin.
        for (int pick = 0; pick < 3; ++pick) won |= Pick(*popup);
        if (handing) EXPECT_TRUE(won) << "the third pick of a handing game holds the skin";
        else EXPECT_FALSE(won);
        // Three more keys for a video: still no skin in the fourth pick of a plain game.
        EXPECT_TRUE(Tap(popup->moreKeysButton.Get()));
        Video().success();
        EXPECT_EQ(popup->KeysCount(), 3);
        // Events are not cleared between games, so the total grows by one per game.
        EXPECT_EQ(Count("offer_extra_3_keys_done"), game + 1);
        const bool fourth = Pick(*popup);
        if (!handing) EXPECT_FALSE(fourth);
        // Spends the last two keys. A held-back skin may turn up from the fifth pick on, so the
        // results are not checked.
        Pick(*popup);
        Pick(*popup);
        Leave(*popup);
    }
    // The count goes up with each game left and starts again after the third, so the fourth game
    // sees 0.
    EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(KeyChest, OpenedChestsAndChestsWithoutKeysDoNothingAndTheThirdTurnOffersNoMore) {
    engine::Random::InitState(3);
    auto* popup = OpenChest();
    // A tap while the chests are still being shuffled must not cost a key.
    Tap(popup->rewardButtons[0]->button.Get());  // before the shuffle ends
    EXPECT_EQ(popup->KeysCount(), 3);
    Shuffle();
    for (int turn = 0; turn < 3; ++turn) {
        for (int pick = 0; pick < 3; ++pick) Pick(*popup);
        EXPECT_EQ(popup->KeysCount(), 0);
        for (auto& chest : popup->rewardButtons) {
            Tap(chest->button.Get());  // spent or opened: nothing
        }
        // Three chests open per turn, leaving 6, 3 and then 0, so after the third turn there is
        // nothing left to offer keys for.
        EXPECT_EQ(popup->ClosedChestsCount(), 6 - 3 * turn);
        if (turn < 2) {
            EXPECT_TRUE(popup->moreKeysButton->GetGameObject().ActiveSelf());
            Tap(popup->moreKeysButton.Get());
            Video().success();
        }
    }
    EXPECT_FALSE(popup->moreKeysButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count("offer_extra_3_keys_show"), 1);
    EXPECT_EQ(Count("offer_extra_second_3_keys_show"), 1);
    Leave(*popup);
    // No offer is open at this point, and both earlier ones were accepted, so leaving must not
    // count as a skip.
    EXPECT_EQ(Count("offer_extra_3_keys_skip") + Count("offer_extra_second_3_keys_skip"), 0);
    EXPECT_TRUE(hidden);
}

TEST_F(KeyChest, AFailedVideoGrantsNoKeysAndLeavingAfterTheSecondTurnIsItsOwnSkip) {
    engine::Random::InitState(11);
    auto* popup = OpenChest();
    Shuffle();
    for (int pick = 0; pick < 3; ++pick) Pick(*popup);
    Tap(popup->moreKeysButton.Get());
    EXPECT_EQ(Video().placement, "extra_3_keys");
    // An error followed by a close must give no keys, and the offer must stay usable, as the next
    // tap shows.
    Video().error("no fill");
    Video().closed();
    EXPECT_EQ(popup->KeysCount(), 0);
    EXPECT_TRUE(popup->nextButton->GetGameObject().ActiveSelf());
    Tap(popup->moreKeysButton.Get());
    Video().success();
    for (int pick = 0; pick < 3; ++pick) Pick(*popup);
    Tap(popup->moreKeysButton.Get());
    EXPECT_EQ(Video().placement, "extra_second_3_keys");
    // Leaves while the second video request is still unanswered, which counts as skipping the
    // second offer.
    Leave(*popup);
    EXPECT_EQ(Count("offer_extra_second_3_keys_skip"), 1);
}

}  // namespace
}  // namespace uiscreenstest
