#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/AnimationInfo.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/RewardInfo.h"
#include "ui/popups/SkinPreview.h"
#include "ui/screens/CoinAnimationInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui { class Button; class Image; class Text; }
namespace Orvik::Core::Platform::Interfaces { class IAds; }
namespace Shop { class IShop; class IShopItem; }
namespace Shop::ZestoShop { class ZestoShopSettings; }

// The gift box: opened free or for a rewarded video, it holds a video-category skin or coins.
class PrizePopup : public BasePopup {
public:
    // One look of the box: its closed and its opened picture.
    struct GiftSkinInfo {
        std::string gift;
        std::string openedGift;
        void Fields(engine::FieldVisitor& v) {
            v.Field("gift", gift);
            v.Field("openedGift", openedGift);
        }
    };

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Show(std::any info, std::function<void()> hidedCallback) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnOpenClicked();
    void OnNextClicked();

    // The prize of this box (chosen at start).
    const RewardInfo& Reward() const { return rewardInfo; }
    bool IsRewardAvailable() const { return isRewardAvailable; }
    bool IsAdsReward() const { return isAdsReward; }
    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }

    // The coin prize drawn from firstCoinValue to secondsCoinValue in steps of coinStep.
    static int DrawCoins(int first, int second, int step);
    // The skin prize among the unowned video-category skins: the kind sought first (a character
    // when `humanDraw` < humanChance), else the other kind; null when none is left.
    static const Shop::ZestoShop::ZestoShopGoods::ZestoShopGood* DrawSkin(const Shop::ZestoShop::ZestoShopGoods& goods,
                                                                          float humanDraw, float humanChance);

    static inline engine::Event<> OnOpenPrize;
    static inline engine::Event<> OnClaimPrize;

    // Editor settings.
    engine::Ref<engine::GameObject> openRightText;
    engine::Ref<engine::GameObject> openCenterText;
    float skinPrizeChance = 0.5f;
    float humanPrizeChance = 0.5f;
    int firstCoinValue = 10;
    int secondsCoinValue = 50;
    int coinStep = 10;
    AnimationInfo prizeAnimationInfo;
    engine::Ref<engine::ui::Image> videoImage;
    std::string nonVideoSprite;
    std::vector<GiftSkinInfo> giftSkinInfos;
    engine::Ref<engine::ui::Image> giftImage;
    engine::Ref<engine::ui::Image> openedGiftImage;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> nextText;
    engine::Ref<engine::ui::Button> rewardButton;
    engine::Ref<engine::ui::Button> giftButton;
    engine::Ref<engine::GameObject> closedGift;
    engine::Ref<engine::GameObject> openGift;
    float delayToNext = 1.6f;
    float delayToFade = 0.8f;
    float fadeAmount = 0.7f;
    CoinAnimationInfo coinAnimationInfo;
    engine::Ref<engine::GameObject> coinReward;
    engine::Ref<engine::ui::Text> coinTextReward;
    engine::Ref<engine::GameObject> skinReward;
    engine::ResourceRef<engine::GameObject> skinWindowDrawerPrefab;
    engine::ResourceRef<Shop::ZestoShop::ZestoShopSettings> zestoShopSettings;
    engine::ResourceRef<engine::GameObject> idlePrizeEffectHandler;
    engine::Ref<engine::Transform> idlePrizeEffectTransform;
    engine::ResourceRef<engine::GameObject> openPrizeEffectHandler;
    engine::Ref<engine::Transform> openPrizeEffectTransform;
    engine::ResourceRef<engine::GameObject> humanIdleEffectHandler;
    engine::Ref<engine::Transform> humanIdleEffectTransform;
    engine::ResourceRef<engine::GameObject> coinIdleEffectHandler;
    engine::Ref<engine::Transform> coinIdleEffectTransform;

private:
    void ChoosePrize();
    void Reveal();
    void ShowCoinBar();
    void GrowIn(engine::GameObject* object);

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::shared_ptr<Shop::IShop> shop;
    std::shared_ptr<Shop::IShopItem> item;
    RewardInfo rewardInfo;
    SkinPreview skinWindowDrawer;
    int screenReward = 0;
    bool isAdsReward = true;
    bool isRewardAvailable = false;
    bool isLeaving_ = false;
    bool purchasePending_ = false;
    // The box put the coin bar away and has not brought it back yet.
    bool coinBarHidden_ = false;
    std::vector<engine::Subscription> buttons_;
};
