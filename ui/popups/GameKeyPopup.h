#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "game_data/rewards/GameKeyReward.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/RewardInfo.h"
#include "ui/screens/CoinAnimationInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Orvik::Core::Platform::Interfaces {
class IAds;
}
namespace Shop {
class IShop;
}
class GameKeyRewardButton;

// The key chest: nine chests hold nine rewards (at most one a key skin, the rest coins). The
// three keys of a turn open three chests; after a turn a rewarded video gives three more keys,
// twice at most, or the player leaves. Which chest holds the skin is decided when a chest is
// opened, and the skin is handed over by fixed rules.
class GameKeyPopup : public BasePopup {
public:
    static constexpr const char* IS_FIRST_KEY_REWARD = "is_first_key_reward";
    static constexpr const char* NOT_CHEAT_CHESTS_COUNT = "not_cheat_chests";
    static constexpr const char* MIX_CHEST_TRIGGER = "Mix";
    static constexpr int kChestsCount = 9;
    static constexpr int kKeysPerTurn = 3;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    // The end of the shuffle: the chests not yet opened can be picked.
    void OnMixAnimationEnded();
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    static bool IsFirstKeyReward();
    static void SetIsFirstKeyReward(bool value);
    static int NotCheatChestsCount();
    static void SetNotCheatChestsCount(int value);

    int KeysCount() const { return keysCount; }
    const std::vector<std::shared_ptr<RewardInfo>>& AllRewards() const { return allRewards; }
    int ClosedChestsCount() const { return static_cast<int>(activeButtons.size()); }
    bool IsMixEnded() const { return isMixEnded; }

    // A chest was opened (sound and haptics listen).
    static inline engine::Event<> OnChestButton;
    // The popup is left.
    static inline engine::Event<> OnClaimChest;
    // The keys of a turn are spent.
    static inline engine::Event<> OnAllKeySpend;

    // Editor settings.
    int countForCheatChest = 2;
    CoinAnimationInfo coinAnimationInfo;
    std::vector<engine::Ref<GameKeyRewardButton>> rewardButtons;
    engine::ResourceRef<GameKeyReward> gameKeyReward{"Rewards/GameKeyReward"};
    float showRewardTime = 1.5f;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> moreKeysButton;
    std::vector<engine::Ref<engine::ui::Image>> keysList;
    std::string fullKeySprite;
    std::string unfullKeySprite;
    float timeBeforeAnimation = 0.5f;
    // How long the shuffle runs when the popup has no animator to end it.
    float mixTime = 1.f;
    engine::Ref<engine::anim::Animator> animator;
    engine::ResourceRef<engine::GameObject> idleEffect;
    engine::Ref<engine::Transform> idleEffectTransform;

private:
    void GenerateRewards();
    void SetRandomRewardForButtons(bool show);
    void OnRewarded(GameKeyRewardButton* chest);
    void GiveSkin(const RewardInfo& reward);
    void CheckOnAvailable();
    void OnMoreKeys();
    void OnNext();
    void SetChestsEnabled(bool enabled);
    void FlyCoins(GameKeyRewardButton& chest, int coins, std::function<void()> onDone);

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::shared_ptr<Shop::IShop> shop;
    std::vector<std::shared_ptr<RewardInfo>> allRewards;
    std::vector<engine::Ref<GameKeyRewardButton>> activeButtons;
    int keysCount = kKeysPerTurn;
    bool isMixEnded = false;
    bool isLeft = false;
    std::vector<engine::Subscription> subscriptions_;
    int pendingFlights_ = 0;
};
