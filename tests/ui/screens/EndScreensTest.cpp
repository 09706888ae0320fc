/*
 * Opens the end screens from their resources, plays them through taps and fake video answers, and
 * checks the coins paid, the analytics sent and the next-level event. A table of cases runs the
 * claim paths of the plain, bonus and challenge screens through the same checks, so a reward paid
 * twice or a level change raised twice fails whichever button caused it. Separate tests cover a
 * challenge won for a skin and the coin flight that runs when a UiManager is in the scene.
 */
#include "ui/screens/ScreensFixture.h"

#include "engine/ui/Text.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/BonusEndScreen.h"
#include "ui/screens/ChallengeEndScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/EndScreenInfo.h"
#include "ui/screens/UiManager.h"
#include "ui/shop/SkinWindowDrawer.h"

#include <functional>
#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

class EndScreens : public ScreensScene {
protected:
    void SetUp() override {
        BuildScreens();
        nextLevel = EndScreen::OnNextLevel.Subscribe([this] { ++nextLevels; });
    }
    template <class S>
    S* ShowScreen(const std::string& path, EndScreenInfo info) {
        // A path that does not open, or an object without the component S, gives null, which
        // callers assert on before use. The second run here also counts towards any button delay
        // that starts with Show.
        engine::GameObject* object = Open(path);
        auto* screen = object ? object->GetComponent<S>() : nullptr;
        if (screen) screen->Show(info);
        Run(1.f);  // past the show animations' input lock
        return screen;
    }
    int nextLevels = 0;
    engine::Subscription nextLevel;
};

// Each end screen's multiplier and buttons, as the player meets them.
TEST_F(EndScreens, EachEndScreenPaysItsRewardOnceWhicheverWayItIsClaimed) {
    // One way of claiming. paid is the change in the wallet, each event in sent must occur exactly
    // once, and those in notSent must not occur at all.
    struct Case {
        const char* name;
        const char* path;
        int coins, multiplier, lastChallenge;
        std::function<void(EndScreens&, EndScreen&)> play;
        float paid;
        std::vector<std::string> sent, notSent;
    };
    auto tapNext = [](EndScreens& t, EndScreen& s) {
        t.Tap(s.nextLevelButton.Get());
        t.Tap(s.nextLevelButton.Get());  // a second tap pays nothing more
    };
    // Builds the steps for a watched video: tap the named child, report success and then close,
    // and finally tap the next button, which must add nothing. The lambda keeps the bare pointer,
    // which is fine for the string literals passed here.
    auto watch = [](const char* button) {
        return [button](EndScreens& t, EndScreen& s) {
            EXPECT_TRUE(t.Tap(Child(s.GetGameObject(), button))) << button;
            t.Video().success();
            t.Video().closed();  // the close after the reward gives nothing back
            t.Tap(s.nextLevelButton.Get());
        };
    };
    // Bonus coins are multiplied only after a video: 12 x 5 = 60 and 10 x 3 = 30, but 12 without
    // one. With challenge 2 won, the prize of 150 replaces the 7 collected coins, and a video
    // makes it 150 x 3 = 450. With no challenge won, the 7 coins are paid themselves.
    const Case cases[] = {
        {"plain end, next", "UI/Screens/EndScreen", 12, 0, 0, tapNext, 12.f, {}, {}},
        {"plain end, nothing collected", "UI/Screens/EndScreen", 0, 0, 0, tapNext, 0.f, {}, {}},
        {"bonus end, video watched", "UI/Screens/BonusEndScreen", 12, 5, 0, watch("AdsX5"), 60.f,
         {"offer_bonus_level_x5_show", "offer_bonus_level_x5_done"}, {"offer_bonus_level_x5_skip"}},
        {"bonus end, the cup starts the same video", "UI/Screens/BonusEndScreen", 10, 3, 0, watch("Cup"), 30.f,
         {"offer_bonus_level_x5_done"}, {"offer_bonus_level_x5_skip"}},
        {"bonus end, next without video", "UI/Screens/BonusEndScreen", 12, 5, 0,
         [](EndScreens& t, EndScreen& s) {
             // ShowScreen has already run 1 s, so the button's delay must be longer than that, and
             // it must be over after the further 1.5 s.
             EXPECT_FALSE(s.nextLevelButton->IsInteractable());  // not before its delay
             t.Run(1.5f);
             t.Tap(s.nextLevelButton.Get());
             t.Tap(s.nextLevelButton.Get());
         },
         12.f, {"offer_bonus_level_x5_skip"}, {"offer_bonus_level_x5_done"}},
        {"bonus end, video fails to show: the buttons come back", "UI/Screens/BonusEndScreen", 12, 5, 0,
         [](EndScreens& t, EndScreen& s) {
             // Waits until the next button has come in by itself. That way its being disabled
             // after the tap is due to the pending video, not to its delay.
             t.Run(2.5f);
             t.Tap(Child(s.GetGameObject(), "AdsX5"));
             EXPECT_FALSE(s.nextLevelButton->IsInteractable());
             // A failed video must release the next button again, which then pays the plain 12 and
             // counts as a skip.
             t.Video().error("no fill");
             EXPECT_TRUE(s.nextLevelButton->IsInteractable());
             t.Tap(s.nextLevelButton.Get());
         },
         12.f, {"offer_bonus_level_x5_skip"}, {"offer_bonus_level_x5_done"}},
        {"challenge end, coin prize tripled", "UI/Screens/ChallengeEndScreen", 7, 0, 2, watch("ClaimX3"), 450.f,
         {"offer_challenge_x3_show", "offer_challenge_x3_done"}, {"offer_challenge_x3_skip"}},
        {"challenge end, coin prize claimed plain", "UI/Screens/ChallengeEndScreen", 7, 0, 2,
         [](EndScreens& t, EndScreen& s) {
             t.Tap(Child(s.GetGameObject(), "Claim"));
             t.Tap(Child(s.GetGameObject(), "Claim"));
         },
         150.f, {"offer_challenge_x3_show", "offer_challenge_x3_skip"}, {"offer_challenge_x3_done"}},
        {"challenge end before any challenge was won", "UI/Screens/ChallengeEndScreen", 7, 0, 0,
         [](EndScreens& t, EndScreen& s) { t.Tap(Child(s.GetGameObject(), "Claim")); }, 7.f, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen opens, because the challenge prize depends on it.
        levelManager->SetLastCompletedChallenge(c.lastChallenge);
        const float before = Coins();
        // The cases share one scene, so events, ad requests and the next-level count start again
        // for each; otherwise an earlier case's events would be counted here.
        analytics->events.clear();
        ads->requests.clear();
        nextLevels = 0;
        EndScreen* screen = nullptr;
        // The path decides the concrete type because ShowScreen looks the component up by it. Only
        // the bonus screen is given a multiplier.
        if (std::string(c.path) == "UI/Screens/BonusEndScreen") screen = ShowScreen<BonusEndScreen>(c.path, {c.coins, c.multiplier});
        else if (std::string(c.path) == "UI/Screens/ChallengeEndScreen") screen = ShowScreen<ChallengeEndScreen>(c.path, {c.coins, 0});
        else screen = ShowScreen<EndScreen>(c.path, {c.coins, 0});
        ASSERT_NE(screen, nullptr);
        c.play(*this, *screen);
        // Long enough for a late second payment or a second next-level event to show up in the
        // checks below.
        Run(5.f);
        EXPECT_FLOAT_EQ(Coins() - before, c.paid);
        EXPECT_EQ(nextLevels, 1);
        for (const auto& e : c.sent) EXPECT_EQ(Count(e), 1) << e;
        for (const auto& e : c.notSent) EXPECT_EQ(Count(e), 0) << e;
        EXPECT_FALSE(TouchManager::IsInputDisabled());
        engine::Lifecycle::DestroyImmediate(screen->GetGameObject());
    }
}

TEST_F(EndScreens, AChallengeWonForASkinEquipsItAndGoesOnWithoutWaitingForThePurchase) {
    levelManager->SetLastCompletedChallenge(1);  // the first prize is a character
    auto* screen = ShowScreen<ChallengeEndScreen>("UI/Screens/ChallengeEndScreen", {5, 0});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Reward().isSkin);
    ASSERT_NE(screen->Preview(), nullptr);
    EXPECT_NE(screen->Preview()->CurrentView(), nullptr);
    EXPECT_TRUE(screen->persObjects->ActiveSelf());
    EXPECT_FALSE(Child(screen->GetGameObject(), "Claim")->ActiveSelf());
    // Copied before the tap, so the comparison does not depend on what claiming does to the
    // reward.
    const std::string skin = screen->Reward().shopItem->InventoryId();

    EXPECT_TRUE(Tap(screen->nextLevelButton.Get()));
    // Checked straight after the tap, with no Run in between, so waiting for the purchase would
    // fail here.
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(statistics->UserProfileModel()->CurrentSkinId(), skin);
    // The assert makes sure the loop below finds an event to check; without one it would pass
    // without testing anything.
    ASSERT_EQ(Count("CHARACTER_BUY"), 1);
    for (const auto& e : analytics->events) {
        if (e.name != "CHARACTER_BUY") continue;
        EXPECT_EQ(e.parameters.at("currency_type"), "challenge");
        EXPECT_EQ(e.parameters.at("placement"), "challenge_end_screen");
    }
    Tap(screen->nextLevelButton.Get());
    EXPECT_EQ(nextLevels, 1);
}

// With the director the reward flies: the counter runs down as the coins take off, and the
// next level waits for the last coin.
TEST_F(EndScreens, TheEndScreenCountsItsRewardDownAsTheCoinsTakeOff) {
    scene->CreateGameObject("UiManager")->AddComponent<UiManager>()->coinPrefab = engine::ResourceRef<engine::GameObject>("UI/Coin");
    auto* screen = Open("UI/Screens/EndScreen")->GetComponent<EndScreen>();
    screen->Show(EndScreenInfo{40, 0});
    Run(0.5f);
    EXPECT_EQ(screen->coinsRewardText->GetText(), "40");
    const float before = Coins();
    EXPECT_TRUE(Tap(screen->nextLevelButton.Get()));
    // Stops just after the take-off delay, when the counter has already reached 0 but the coins
    // are still on their way.
    Run(screen->coinAnimationInfo.delayForStartFly + 0.05f);
    EXPECT_EQ(screen->coinsRewardText->GetText(), "0");
    EXPECT_EQ(nextLevels, 0) << "not before the coins have landed";
    Run(3.f);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_FLOAT_EQ(Coins() - before, 40.f);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

}  // namespace
}  // namespace uiscreenstest
