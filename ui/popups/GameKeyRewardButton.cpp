/*
 * Switches one chest between its closed look and the reward it was given, and passes clicks on to
 * its owner. The owner calls SetReward before ShowReward, which picks the skin or the coin view
 * from the stored reward; HideReward changes the visuals only and keeps that reward. Both can
 * spawn effects through PlayEffect, and missing template references are skipped.
 */
#include "ui/popups/GameKeyRewardButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/EffectHandler.h"

#include <string>

void GameKeyRewardButton::Fields(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("coinsCountText", coinsCountText);
    v.Field("humanImage", humanImage);
    v.Field("coinsReward", coinsReward);
    v.Field("humanReward", humanReward);
    v.Field("defaultButtonAppear", defaultButtonAppear);
    v.Field("coinTransform", coinTransform);
    v.Field("humanRewardEffectHandler", humanRewardEffectHandler);
    v.Field("humanEffectTransform", humanEffectTransform);
    v.Field("humanRewardIdleEffectHandler", humanRewardIdleEffectHandler);
    v.Field("humanIdleTransform", humanIdleTransform);
    v.Field("coinRewardEffectHandler", coinRewardEffectHandler);
    v.Field("coinEffectTransform", coinEffectTransform);
    v.Field("coinRewardIdleEffectHandler", coinRewardIdleEffectHandler);
    v.Field("coinIdleTransform", coinIdleTransform);
    v.Field("hideRewardEffectHandler", hideRewardEffectHandler);
    v.Field("hideRewardTransform", hideRewardTransform);
}

void GameKeyRewardButton::Awake() {
    // The chest passes itself along, so one handler can serve all chests; whether the pick counts
    // is decided by the listener.
    if (button) click_ = button->OnClick.Subscribe([this] { OnRewarded.Raise(this); });
}

bool GameKeyRewardButton::IsEnabled() const { return button && button->Enabled(); }

void GameKeyRewardButton::SetIsEnabled(bool enabled) {
    if (button) button->SetEnabled(enabled);
}

// Coins start from the chest itself when no separate start point is set, so the result is not
// null.
engine::Transform* GameKeyRewardButton::CoinTransform() const {
    return coinTransform ? coinTransform.Get() : &GetTransform();
}

void GameKeyRewardButton::ShowReward(bool showEffect) {
    if (defaultButtonAppear) defaultButtonAppear->SetActive(false);
    // A chest without a reward is treated as coins and shows 0.
    const bool isSkin = rewardInfo && rewardInfo->isSkin;
    if (isSkin) {
        if (humanReward) humanReward->SetActive(true);
        if (coinsReward) coinsReward->SetActive(false);
        // Without a shop item the image keeps the sprite it had.
        if (humanImage && rewardInfo->shopItem) humanImage->SetSprite(rewardInfo->shopItem->Icon());
    } else {
        if (coinsReward) coinsReward->SetActive(true);
        if (humanReward) humanReward->SetActive(false);
        if (coinsCountText) coinsCountText->SetText(std::to_string(rewardInfo ? rewardInfo->coinsCount : 0));
    }
    if (!showEffect) return;
    if (isSkin) {
        // The burst gets a lifetime of 3 seconds, while the idle effect loops, so its 0 is not
        // used.
        PlayEffect(humanRewardEffectHandler, humanEffectTransform, 3.f, false);
        PlayEffect(humanRewardIdleEffectHandler, humanIdleTransform, 0.f, true);
    } else {
        PlayEffect(coinRewardEffectHandler, coinEffectTransform, 3.f, false);
        PlayEffect(coinRewardIdleEffectHandler, coinIdleTransform, 0.f, true);
    }
}

void GameKeyRewardButton::HideReward(bool withEffect) {
    if (coinsReward) coinsReward->SetActive(false);
    if (humanReward) humanReward->SetActive(false);
    if (defaultButtonAppear) defaultButtonAppear->SetActive(true);
    if (withEffect) PlayEffect(hideRewardEffectHandler, hideRewardTransform, 2.f, false);
}

// Spawns a fresh instance on each call, under the given parent or under the chest if there is
// none. lifeTime counts only when looping is false.
void GameKeyRewardButton::PlayEffect(const engine::ResourceRef<engine::GameObject>& effect,
                                     const engine::Ref<engine::Transform>& parent, float lifeTime, bool looping) {
    const engine::GameObject* prototype = effect.Get();
    if (!prototype) return;
    engine::Transform* at = parent ? parent.Get() : &GetTransform();
    engine::GameObject* object = engine::Instantiate(*prototype, at);
    if (!object) return;
    // Clears any offset stored in the prototype, so the effect sits at its parent's origin.
    object->GetTransform().SetLocalPosition(glm::vec3(0.f));
    auto* handler = object->GetComponent<EffectHandler>();
    if (!handler) return;
    if (looping) handler->PlayLoopingEffect(true);
    else handler->PlayEffect(lifeTime);
}
