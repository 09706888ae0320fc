/*
 * Awards the prize of a won challenge: a skin when the prize row names one the shop lists,
 * otherwise coins that a video can multiply. Start makes the preview, binds the buttons and picks
 * the prize row; TrySkinPrize or CoinPrize then writes the shared rewardInfo, switches its own set
 * of objects on and the other set off. The claim button and the video reward both leave through
 * NextLevel.
 */
#include "ui/screens/ChallengeEndScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/Conten.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/EndScreenVideo.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/shop/SkinWindowDrawer.h"

#include <string>

void ChallengeEndScreen::Fields(engine::FieldVisitor& v) {
    EndScreenFields(v);
    v.Field("claimX5Button", claimX5Button);
    v.Field("claimButton", claimButton);
    v.Field("challengeText", challengeText);
    v.Field("persObjects", persObjects);
    v.Field("challengeReward", challengeReward);
    v.Field("coinObjects", coinObjects);
    v.Field("coinAmount", coinAmount);
    v.Field("coinMultiplier", coinMultiplier);
    v.Field("hideAdsButtonAnimationInfo", hideAdsButtonAnimationInfo);
    v.Field("skinWindowDrawerPrefab", skinWindowDrawerPrefab);
    v.Field("zestoShopSettings", zestoShopSettings);
}

void ChallengeEndScreen::Inject(engine::Container& container) {
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void ChallengeEndScreen::Start() {
    EndScreen::Start();
    // Made before the prize is chosen, because TrySkinPrize draws the skin on it. It stands at
    // 2000 on each axis, without rotation.
    if (const engine::GameObject* prototype = skinWindowDrawerPrefab.Get()) {
        engine::GameObject* preview = engine::Instantiate(*prototype, glm::vec3(2000.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        if (preview) skinWindowDrawer = engine::Ref<Ui::Screens::Shop::SkinWindowDrawer>(preview->GetComponent<Ui::Screens::Shop::SkinWindowDrawer>());
    }
    auto* levelManager = LevelManager::Instance();
    const int challenge = levelManager ? levelManager->LastCompletedChallenge() : 0;
    if (challengeText) ScreenTexts::FormatOwn(*challengeText, challengePattern_, std::to_string(challenge));

    if (claimButton) Listen(claimButton->OnClick.Subscribe([this] {
        if (isClaimed) return;
        // The multiplier is offered for coins alone, so taking a skin is not a skip.
        if (!rewardInfo->isSkin) AnalyticsManager::LogEvent("offer_challenge_x3_skip");
        NextLevel();
    }));
    if (claimX5Button) Listen(claimX5Button->OnClick.Subscribe([this] { MultiplierVideo(); }));

    // The challenge just won is row LastCompletedChallenge - 1; before any win there is none.
    const ChallengeReward* table = challengeReward.Get();
    // After challenge 3 the row asked for is 2. Without a level manager the number is 0, which
    // gives null just as a missing table does.
    const ChallengeRewardInfo* prize = challenge >= 1 && table ? table->GetReward(challenge - 1) : nullptr;
    if (!prize) {
        engine::Log::Error("ChallengeEndScreen: no prize row for challenge {}; the level's coins are paid instead", challenge);
        CoinPrize(rewardInfo->coinsCount);
        return;
    }
    // A coins-only row does not try for a skin; when the skin fails, the row's own coinAmount is
    // paid.
    if (prize->IsCoinsOnly() || !TrySkinPrize(*prize)) CoinPrize(prize->coinAmount);
}

void ChallengeEndScreen::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // The preview was instantiated on its own, apart from the screen's object, so it is removed
    // here.
    if (skinWindowDrawer) engine::Lifecycle::Destroy(skinWindowDrawer->GetGameObject());
    EndScreen::OnDestroy();
}

bool ChallengeEndScreen::TrySkinPrize(const ChallengeRewardInfo& prize) {
    auto* levelManager = LevelManager::Instance();
    const Conten* content = levelManager ? levelManager->Content() : nullptr;
    // The level content's goods table goes first; the one at the default path stands in when there
    // is no content or no table.
    const auto* goods = content && content->ZestoShopGoods()
                            ? content->ZestoShopGoods()
                            : Shop::ZestoShop::ZestoShopGoods::Load(Shop::ZestoShop::ZestoShopGoods::DefaultPath);
    const auto* row = goods ? goods->FindByGoodType(prize.goodType) : nullptr;
    std::shared_ptr<Shop::IShopItem> item;
    if (row && shop) {
        // Matched by inventory id. The loop runs to the end, so the last of several equal ids is
        // kept.
        for (const auto& listed : shop->Goods()) {
            if (listed && listed->InventoryId() == row->inventoryId) item = listed;
        }
    }
    if (!item) {
        engine::Log::Error("ChallengeEndScreen: the prize skin {} is not in the shop; its coins are paid instead",
                           Shop::ZestoShop::ZestoShopGoods::GoodTypeName(prize.goodType));
        // The reward and the shown objects are untouched up to here, so the caller can still
        // switch to coins.
        return false;
    }
    rewardInfo->isSkin = true;
    rewardInfo->shopItem = item;
    if (skinWindowDrawer) skinWindowDrawer->DrawSkin(item, zestoShopSettings.Get(), false);
    SetShown(persObjects, true);
    // A skin is taken with the next-level button; the coin claim and the video offer are hidden
    // below.
    SetShown(nextLevelButton, true);
    SetShown(coinObjects, false);
    SetShown(claimButton, false);
    SetShown(claimX5Button, false);
    return true;
}

void ChallengeEndScreen::CoinPrize(int coins) {
    rewardInfo->isSkin = false;
    // Drops any skin left in the reward, so that shopItem agrees with isSkin.
    rewardInfo->shopItem.reset();
    rewardInfo->coinsCount = coins;
    SetShown(coinObjects, true);
    SetShown(claimButton, true);
    SetShown(claimX5Button, true);
    SetShown(persObjects, false);
    SetShown(nextLevelButton, false);
    AnalyticsManager::LogEvent("offer_challenge_x3_show");
    if (coinAmount) coinAmount->SetText(std::to_string(coins));
}

void ChallengeEndScreen::NextLevel() {
    // The skin objects go and the buttons lock before the base step runs.
    SetShown(persObjects, false);
    SetButtonsInteractable(false);
    EndScreen::NextLevel();
}

void ChallengeEndScreen::MultiplierVideo() {
    engine::Ref<ChallengeEndScreen> self(this);
    AskMultiplierVideo(m_ads.get(), "challenge_level_x3_reward", [self] {
        EndScreenVideo::HideVideoButton(self->claimX5Button, self->hideAdsButtonAnimationInfo, self.Get());
        // Raised before NextLevel, which then works with the new amount: 50 coins with a
        // coinMultiplier of 3 become 150.
        self->rewardInfo->coinsCount *= self->coinMultiplier;
        if (self->coinAmount) self->coinAmount->SetText(std::to_string(self->rewardInfo->coinsCount));
        self->SetShown(self->nextLevelButton, false);
        self->SetShown(self->claimButton, false);
        AnalyticsManager::LogEvent("offer_challenge_x3_done");
        self->NextLevel();
    });
}

// Covers the buttons of both prize kinds, so NextLevel need not ask which set is shown.
void ChallengeEndScreen::SetButtonsInteractable(bool interactable) {
    SetInteractable(nextLevelButton, interactable);
    SetInteractable(claimButton, interactable);
    SetInteractable(claimX5Button, interactable);
}

void ChallengeEndScreen::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the button's whole object, while SetButtonsInteractable leaves it in view and only
// changes whether it can be pressed.
void ChallengeEndScreen::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}
