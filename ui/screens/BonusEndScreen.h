/*
 * Declares an end screen whose coin reward can be multiplied by a rewarded video, with a
 * next-level button that appears late.
 */
#pragma once

#include "gameplay/AnimationInfo.h"
#include "ui/screens/EndScreen.h"

namespace engine::ui {
class CanvasGroup;
}
namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

// The end of a bonus or special level: the coins, multiplied for a rewarded video.
class BonusEndScreen : public EndScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Show(std::any screenInfo) override;
    void NextLevel() override;

    // Read from the level's end-screen info; 0 while there is none.
    int CoinMultiplier() const { return endScreenInfo ? endScreenInfo->coinMultiplier : 0; }

    // Editor settings.
    engine::Ref<engine::ui::CanvasGroup> nextLevelButtonCanvasGroup;
    // Seconds from Awake until the next-level button unlocks and starts to fade in.
    float delayForShowNextLevelButton = 2.f;
    AnimationInfo showNexLevelAnimationInfo;
    engine::Ref<engine::ui::Button> adsX5Button;
    engine::Ref<engine::ui::Button> cubokButton;
    AnimationInfo hideAdsButtonAnimationInfo;
    engine::Ref<engine::ui::Text> coinMultiplierText;

private:
    void MultiplierVideo();
    void SetButtonsInteractable(bool interactable) override;

    // Resolved with TryResolve in Inject, so it may be null.
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
};
