#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "ui/popups/RewardInfo.h"

#include <memory>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One chest of the key chest game: closed, or showing the reward it holds.
class GameKeyRewardButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsEnabled() const;
    void SetIsEnabled(bool enabled);
    engine::Transform* CoinTransform() const;

    void SetReward(std::shared_ptr<RewardInfo> info) { rewardInfo = std::move(info); }
    const std::shared_ptr<RewardInfo>& Reward() const { return rewardInfo; }
    // Opens the chest on its reward; with `showEffect` its one-shot and looping effects play.
    void ShowReward(bool showEffect);
    // Closes the chest; with `withEffect` the hide effect plays.
    void HideReward(bool withEffect);

    // The chest was clicked.
    engine::Event<GameKeyRewardButton*> OnRewarded;

    // Editor settings.
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> coinsCountText;
    engine::Ref<engine::ui::Image> humanImage;
    engine::Ref<engine::GameObject> coinsReward;
    engine::Ref<engine::GameObject> humanReward;
    engine::Ref<engine::GameObject> defaultButtonAppear;
    engine::Ref<engine::Transform> coinTransform;
    engine::ResourceRef<engine::GameObject> humanRewardEffectHandler;
    engine::Ref<engine::Transform> humanEffectTransform;
    engine::ResourceRef<engine::GameObject> humanRewardIdleEffectHandler;
    engine::Ref<engine::Transform> humanIdleTransform;
    engine::ResourceRef<engine::GameObject> coinRewardEffectHandler;
    engine::Ref<engine::Transform> coinEffectTransform;
    engine::ResourceRef<engine::GameObject> coinRewardIdleEffectHandler;
    engine::Ref<engine::Transform> coinIdleTransform;
    engine::ResourceRef<engine::GameObject> hideRewardEffectHandler;
    engine::Ref<engine::Transform> hideRewardTransform;

private:
    void PlayEffect(const engine::ResourceRef<engine::GameObject>& effect, const engine::Ref<engine::Transform>& parent,
                    float lifeTime, bool looping);

    std::shared_ptr<RewardInfo> rewardInfo;
    engine::Subscription click_;
};
