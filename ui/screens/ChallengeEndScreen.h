/*
 * Builds the won-challenge variant on EndScreen by overriding its lifecycle methods, NextLevel,
 * the button lock and the purchase placement. The prize has two private routes, TrySkinPrize and
 * CoinPrize, with MultiplierVideo beside them for the rewarded video. The public block holds the
 * settings, while the ad service, the skin preview and the text pattern are private state of the
 * screen.
 */
#pragma once

#include "engine/data/ResourceRef.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "gameplay/AnimationInfo.h"
#include "ui/screens/EndScreen.h"

namespace Orvik::Core::Platform::Interfaces {
// A forward declaration is enough because the header only holds the service through a shared_ptr,
// so code that includes this header does not pull in the ads header.
class IAds;
}
namespace Ui::Screens::Shop {
class SkinWindowDrawer;
}

// The end of a won challenge: its prize, a skin shown in the 3D preview or coins that a rewarded
// video multiplies.
class ChallengeEndScreen : public EndScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;
    void NextLevel() override;

    Ui::Screens::Shop::SkinWindowDrawer* Preview() const { return skinWindowDrawer.Get(); }

    // Editor settings.
    engine::Ref<engine::ui::Button> claimX5Button;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Text> challengeText;
    engine::Ref<engine::GameObject> persObjects;
    engine::ResourceRef<ChallengeReward> challengeReward{"Rewards/ChallengeReward"};
    engine::Ref<engine::GameObject> coinObjects;
    engine::Ref<engine::ui::Text> coinAmount;
    int coinMultiplier = 3;
    AnimationInfo hideAdsButtonAnimationInfo;
    engine::ResourceRef<engine::GameObject> skinWindowDrawerPrefab{"UI/Shop/SkinWindowDrawer"};
    engine::ResourceRef<Shop::ZestoShop::ZestoShopSettings> zestoShopSettings{"Shop/ZestoShopSettings"};

protected:
    const char* PurchasePlacement() const override { return "challenge_end_screen"; }

private:
    bool TrySkinPrize(const ChallengeRewardInfo& prize);
    void CoinPrize(int coins);
    void MultiplierVideo();
    void SetButtonsInteractable(bool interactable) override;
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

    // Shared ownership keeps the ad service alive for as long as this screen holds it.
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    engine::Ref<Ui::Screens::Shop::SkinWindowDrawer> skinWindowDrawer;
    std::string challengePattern_;
};
