#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "ui/popups/RewardInfo.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/CoinAnimationInfo.h"
#include "ui/screens/EndScreenInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Shop {
class IShop;
}
namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

// The screen after a won level: it pays the level's reward (coins flying into the wallet, or a
// skin) once, and then raises OnNextLevel.
class EndScreen : public BaseScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(std::any screenInfo) override;

    // The claim; only the first call pays.
    virtual void NextLevel();

    const RewardInfo& Reward() const { return *rewardInfo; }
    int ScreenReward() const { return screenReward; }
    bool IsClaimed() const { return isClaimed; }
    const std::optional<EndScreenInfo>& GetEndScreenInfo() const { return endScreenInfo; }

    // The reward is paid: the director and the level manager go on.
    static inline engine::Event<> OnNextLevel;
    // The claim began (sound listens).
    static inline engine::Event<> OnEndCliam;

    // Editor settings.
    CoinAnimationInfo coinAnimationInfo;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> coinsRewardText;
    engine::Ref<engine::ui::Button> nextLevelButton;
    engine::ResourceRef<engine::GameObject> collectCoinEffect;
    engine::Ref<engine::Transform> collectEffectTransform;
    engine::ResourceRef<engine::GameObject> winIdleEffect;
    engine::Ref<engine::Transform> idleEffectTransform;
    engine::ResourceRef<engine::GameObject> coinIdleEffect;
    engine::Ref<engine::Transform> coinIdleEffectTransform;

protected:
    void EndScreenFields(engine::FieldVisitor& v);
    // The placement named in a won skin's purchase event.
    virtual const char* PurchasePlacement() const { return "end_screen"; }
    void ShowReward();
    void Listen(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    static void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable);
    // The multiplier's rewarded video. The screen's buttons are locked while it is asked for and
    // come back when it closes or fails without a reward; `onReward` runs once, while the screen
    // lives and its reward is not yet claimed.
    void AskMultiplierVideo(Orvik::Core::Platform::Interfaces::IAds* ads, const char* placement,
                            std::function<void()> onReward);
    virtual void SetButtonsInteractable(bool) {}

    std::shared_ptr<RewardInfo> rewardInfo;
    std::shared_ptr<Shop::IShop> shop;
    std::optional<EndScreenInfo> endScreenInfo;
    int screenReward = 0;
    bool isClaimed = false;
    bool isVideoAsked = false;

private:
    void CoinClaim(int coins);
    void OnPurchased(bool success, const std::shared_ptr<Shop::IShopItem>& item);
    void PlayLooping(const engine::ResourceRef<engine::GameObject>& effect, const engine::Ref<engine::Transform>& parent);

    std::string levelPattern_;
    std::vector<engine::Subscription> subscriptions_;
};
