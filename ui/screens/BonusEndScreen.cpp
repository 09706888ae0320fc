/*
 * Offers the bonus level's coins as they are or multiplied for a video. Awake keeps the next-level
 * button locked and transparent, then a sequence unlocks it and fades it in, so the video offer
 * stands alone at first. Either video button leads to MultiplierVideo, whose reward callback
 * raises the coins and leaves through NextLevel.
 */
#include "ui/screens/BonusEndScreen.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "ui/screens/EndScreenVideo.h"

#include <string>

void BonusEndScreen::Fields(engine::FieldVisitor& v) {
    EndScreenFields(v);
    v.Field("nextLevelButtonCanvasGroup", nextLevelButtonCanvasGroup);
    v.Field("delayForShowNextLevelButton", delayForShowNextLevelButton);
    v.Field("showNexLevelAnimationInfo", showNexLevelAnimationInfo);
    v.Field("adsX5Button", adsX5Button);
    v.Field("cubokButton", cubokButton);
    v.Field("hideAdsButtonAnimationInfo", hideAdsButtonAnimationInfo);
    v.Field("coinMultiplierText", coinMultiplierText);
}

void BonusEndScreen::Inject(engine::Container& container) {
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void BonusEndScreen::Awake() {
    EndScreen::Awake();
    AnalyticsManager::LogEvent("offer_bonus_level_x5_show");
    if (adsX5Button) Listen(adsX5Button->OnClick.Subscribe([this] { MultiplierVideo(); }));
    if (cubokButton) Listen(cubokButton->OnClick.Subscribe([this] { MultiplierVideo(); }));
    // Heard before the claim bound at start, so the skip is sent first.
    if (nextLevelButton) Listen(nextLevelButton->OnClick.Subscribe([this] {
        // A press after the reward was claimed does not count as a skip.
        if (!isClaimed) AnalyticsManager::LogEvent("offer_bonus_level_x5_skip");
    }));
    SetInteractable(nextLevelButton, false);
    if (nextLevelButtonCanvasGroup) nextLevelButtonCanvasGroup->SetAlpha(0.f);
    engine::Ref<BonusEndScreen> self(this);
    engine::Ref<engine::ui::CanvasGroup> group = nextLevelButtonCanvasGroup;
    engine::Sequence reveal = engine::TweenManager::CreateSequence();
    reveal.AppendInterval(delayForShowNextLevelButton);
    // Runs between the delay and the fade: with the default 2 seconds the button can be pressed
    // from second 2, while it is still fading in. It stays locked if a video was asked for or the
    // reward was claimed meanwhile.
    reveal.AppendCallback([self] {
        if (self && !self->isClaimed && !self->isVideoAsked) SetInteractable(self->nextLevelButton, true);
    });
    if (group) {
        // The group may vanish during the fade; the getter then answers the end value 1 and the
        // setter does nothing.
        reveal.Append(engine::TweenManager::To([group] { return group ? group->Alpha() : 1.f; },
                                               [group](float a) {
                                                   if (group) group->SetAlpha(a);
                                               },
                                               1.f, showNexLevelAnimationInfo.duration)
                          .SetEase(showNexLevelAnimationInfo.curve));
    }
    reveal.SetTarget(this);
}

void BonusEndScreen::Show(std::any screenInfo) {
    EndScreen::Show(screenInfo);
    // Set after the base was handed the screen info; a multiplier of 5 reads "x5".
    if (coinMultiplierText) coinMultiplierText->SetText("x" + std::to_string(CoinMultiplier()));
}

void BonusEndScreen::NextLevel() {
    // Locked first, so the buttons take no further press while the base step runs.
    SetButtonsInteractable(false);
    EndScreen::NextLevel();
}

void BonusEndScreen::MultiplierVideo() {
    engine::Ref<BonusEndScreen> self(this);
    AskMultiplierVideo(m_ads.get(), "bonus_level_x5_reward", [self] {
        EndScreenVideo::HideVideoButton(self->adsX5Button, self->hideAdsButtonAnimationInfo, self.Get());
        SetInteractable(self->cubokButton, false);
        // The count is raised before ShowReward and NextLevel, so both work with the new amount:
        // 20 coins and a multiplier of 5 give 100.
        self->rewardInfo->coinsCount *= self->CoinMultiplier();
        self->ShowReward();
        if (self->nextLevelButton) self->nextLevelButton->GetGameObject().SetActive(false);
        AnalyticsManager::LogEvent("offer_bonus_level_x5_done");
        self->NextLevel();
    });
}

void BonusEndScreen::SetButtonsInteractable(bool interactable) {
    SetInteractable(nextLevelButton, interactable);
    SetInteractable(adsX5Button, interactable);
    SetInteractable(cubokButton, interactable);
}
