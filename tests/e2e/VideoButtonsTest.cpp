// Every button of the shipped game that plays a rewarded video is greyed while no video is
// available and takes its own colour back when one is; it stays clickable. A free gift box's
// open button plays no video and keeps its colour.
#include "ShippedGameFixture.h"

#include "engine/ui/Image.h"
#include "framework/ads/IAds.h"
#include "gameplay/Level.h"
#include "ui/menu/AdsButton.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/GameKeyRewardButton.h"
#include "ui/popups/PrizePopup.h"
#include "ui/popups/PrizePopupInfo.h"
#include "ui/screens/BonusEndScreen.h"
#include "ui/screens/ChallengeEndScreen.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/RestartScreen.h"

#include <vector>

namespace e2etest {
namespace {

using Outcome = Modules::Core::Scripts::OrvikAdsSimulationConfig::AdsRewardCase;

class VideoButtonsTest : public ShippedGameFixture {
protected:
    // The game's ad service, which announces when a video becomes available or not.
    static Orvik::Core::Platform::Interfaces::IAds& Ads() {
        return *engine::ProjectContext::Instance().GetContainer().Resolve<Orvik::Core::Platform::Interfaces::IAds>();
    }
    struct Tint {
        glm::vec4 color{0.f};
        glm::vec4 normal{0.f};
        glm::vec4 noAds{0.f};
        bool tinted = false;  // it carries a working tint
    };
    static Tint TintOf(const engine::Ref<engine::ui::Button>& button) {
        Tint t;
        if (!button) return t;
        const engine::GameObject& object = button->GetGameObject();
        if (const auto* image = object.GetComponent<engine::ui::Image>()) t.color = image->Color();
        if (const auto* tint = object.GetComponent<AdsButton>(); tint && tint->Enabled()) {
            t.tinted = true;
            t.normal = tint->normalColor;
            t.noAds = tint->noAdsColor;
        }
        return t;
    }
    static void ExpectGrey(const char* what, const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button) << what;
        const Tint t = TintOf(button);
        EXPECT_TRUE(t.tinted) << what << " carries no video tint";
        EXPECT_EQ(t.color, t.noAds) << what;
        EXPECT_NE(t.noAds, t.normal) << what;
        EXPECT_TRUE(button->IsInteractable()) << what << " stays clickable";
    }
};

TEST_F(VideoButtonsTest, EveryRewardedVideoButtonIsGreyedWhileNoVideoIsAvailable) {
    Boot([] {
        PlayedSave(3);
        engine::PlayerPrefs::SetInt("LastCompletedChallenge", 2);  // the second challenge pays coins
    });
    SetWallet(0.f, 0.f);

    // The skip button, in its own colour while videos come; a tap that finds none greys it.
    Level::OnLevelLosed.Raise();
    Seconds(1.f);
    RestartScreen::OnRestartNew.Raise();
    Seconds(1.f);
    ASSERT_TRUE(Ui()->skipButton->GetGameObject().ActiveSelf());
    Tint skip = TintOf(Ui()->skipButton);
    ASSERT_TRUE(skip.tinted) << "the skip button carries no video tint";
    EXPECT_EQ(skip.color, skip.normal);
    SetVideos(Outcome::NoInternet);
    Ads().EventRewardedVideoAvailabilityChanged.Raise(false);
    Seconds(0.1f);
    ExpectGrey("skip button", Ui()->skipButton);

    // The screens made while no video is available start grey.
    Ui()->LevelCompleted(LevelType::Bonus, 10);
    Seconds(2.f);
    ASSERT_NE(Screen<BonusEndScreen>(), nullptr);
    ExpectGrey("bonus multiplier", Screen<BonusEndScreen>()->adsX5Button);
    ExpectGrey("bonus cup", Screen<BonusEndScreen>()->cubokButton);

    Ui()->LevelCompleted(LevelType::Challenge, 0);
    Seconds(2.f);
    ASSERT_NE(Screen<ChallengeEndScreen>(), nullptr);
    ExpectGrey("challenge multiplier", Screen<ChallengeEndScreen>()->claimX5Button);

    Level::OnGameStart.Raise();
    Level::OnStageCompleted.Raise(0);
    Level::OnStageCompleted.Raise(1);
    Level::OnLevelLosed.Raise();
    Seconds(1.5f);
    ASSERT_NE(Screen<DeadScreen>(), nullptr);
    ExpectGrey("continue", Screen<DeadScreen>()->continueButton);
    ExpectGrey("continue circle", Screen<DeadScreen>()->continueCircleButton);

    // A video found again gives every greyed button its colour back.
    SetVideos(Outcome::RewardWatched);
    Ads().EventRewardedVideoAvailabilityChanged.Raise(true);
    Seconds(0.1f);
    for (const auto& button : {Ui()->skipButton, Screen<DeadScreen>()->continueButton, Screen<DeadScreen>()->continueCircleButton}) {
        const Tint t = TintOf(button);
        EXPECT_EQ(t.color, t.normal) << button->GetGameObject().Name();
    }
    SetVideos(Outcome::NoInternet);

    // The gift box for a video greys its open button; a free one keeps its colour.
    for (const bool byVideo : {true, false}) {
        SCOPED_TRACE(byVideo ? "gift box for a video" : "free gift box");
        ASSERT_TRUE(Popups()->ShowGiftPopup({}, PrizePopupInfo{byVideo}));
        Frames(2);
        PrizePopup* box = OpenPopup<PrizePopup>();
        ASSERT_NE(box, nullptr);
        if (byVideo) {
            ExpectGrey("gift box open", box->rewardButton);
        } else {
            const Tint t = TintOf(box->rewardButton);
            EXPECT_FALSE(t.tinted);
            EXPECT_EQ(t.color, glm::vec4(1.f)) << "its own colour";
        }
        Seconds(2.f);
        ASSERT_TRUE(Tap(box->nextButton));
        Seconds(2.f);
        ASSERT_EQ(OpenPopup<PrizePopup>(), nullptr);
    }

    // The key chest's video for more keys, once the three keys are spent.
    SetWallet(0.f, 3.f);
    ASSERT_TRUE(Popups()->ShowKeyPopup({}));
    Seconds(3.f);
    GameKeyPopup* chest = OpenPopup<GameKeyPopup>();
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(chest->rewardButtons[static_cast<size_t>(i)]->button)) << i;
        Seconds(2.f);
    }
    ASSERT_TRUE(chest->moreKeysButton->GetGameObject().ActiveInHierarchy());
    ExpectGrey("more keys", chest->moreKeysButton);
}

}  // namespace
}  // namespace e2etest
