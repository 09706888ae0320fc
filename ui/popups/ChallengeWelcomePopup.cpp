/*
 * Introduces the next challenge and the prize it carries. Awake saves the text template, then
 * Start opens the shop, creates the preview, wires the buttons and calls ShowPrize, which picks
 * between three layouts: no prize, coins or a skin. Starting raises OnChallengeStart and hides the
 * popup, while the close button and back key just hide it. OnDestroy releases the shop and preview
 * that Start acquired.
 */
#include "ui/popups/ChallengeWelcomePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/BackKey.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"

#include <fmt/format.h>

using Shop::ZestoShop::ZestoShopGoods;

void ChallengeWelcomePopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("buyTextLocalize", buyTextLocalize);
    v.Field("startButton", startButton);
    v.Field("closeButton", closeButton);
    v.Field("challengeText", challengeText);
    v.Field("persObjects", persObjects);
    v.Field("coinObjects", coinObjects);
    v.Field("coinAmount", coinAmount);
    v.Field("challengeReward", challengeReward);
    v.Field("skinWindowDrawerPrefab", skinWindowDrawerPrefab);
    v.Field("zestoShopSettings", zestoShopSettings);
}

void ChallengeWelcomePopup::Awake() {
    // The label's initial text is the format template. It is saved here because ShowPrize
    // overwrites the label with the finished text.
    if (auto* text = challengeText.Get()) challengeFormat_ = text->GetText();
}

void ChallengeWelcomePopup::Start() {
    // ShowPrize looks the skin up in this shop and draws into the preview, so both are set up
    // before it is called.
    zestoShop = SkinPreview::Shop();
    if (zestoShop) zestoShop->Open();
    skinWindowDrawer.Create(skinWindowDrawerPrefab.Path());
    if (auto* close = closeButton.Get()) buttons_.push_back(close->OnClick.Subscribe([this] { Hide(); }));
    if (auto* start = startButton.Get()) buttons_.push_back(start->OnClick.Subscribe([this] { OnStartClicked(); }));
    ShowPrize();
}

void ChallengeWelcomePopup::Update() {
    if (engine::BackKey::WasPressedThisFrame()) Hide();
}

void ChallengeWelcomePopup::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* o = object.Get()) o->SetActive(active);
}

void ChallengeWelcomePopup::ShowPrize() {
    // The last completed challenge, counted from 1, doubles as the zero-based row of the next one:
    // with 3 completed, row 3 is read and the label shows 4. Without a LevelManager the first
    // challenge is shown.
    const int next = LevelManager::Instance() ? LevelManager::Instance()->LastCompletedChallenge() : 0;
    // The template is known only at run time, so fmt cannot check it while compiling; a malformed
    // one throws here. An empty template falls back to the bare number.
    if (auto* text = challengeText.Get()) text->SetText(fmt::format(fmt::runtime(challengeFormat_.empty() ? "{0}" : challengeFormat_), next + 1));
    const ChallengeReward* table = challengeReward.Get();
    // Both ends are checked before indexing: with 10 rows, `next` may be 0 to 9, and 10 gives a
    // null row. The size is cast to int to keep the comparison signed.
    const ChallengeRewardInfo* row =
        table && next >= 0 && next < static_cast<int>(table->challengeRewardInfos.size()) ? &table->challengeRewardInfos[next] : nullptr;
    if (!row) {
        // Every challenge is done (or the table is missing): nothing to win, nothing to start.
        engine::Log::Error("ChallengeWelcomePopup: no prize row for challenge {}", next + 1);
        SetActive(persObjects, false);
        SetActive(coinObjects, false);
        // Only the start button goes; the close button and back key still dismiss the popup.
        if (auto* start = startButton.Get()) start->GetGameObject().SetActive(false);
        return;
    }
    if (row->IsCoinsOnly()) {
        if (auto* heading = buyTextLocalize.Get()) heading->SetText(engine::Localization::Get("WIN MORE COINS!"));
        SetActive(coinObjects, true);
        SetActive(persObjects, false);
        if (auto* amount = coinAmount.Get()) amount->SetText(std::to_string(row->coinAmount));
        return;
    }
    const auto goods = SkinPreview::Goods();
    const auto* good = goods ? goods->FindByGoodType(row->goodType) : nullptr;
    // The goods row only names the skin; the drawable item comes from the opened shop by its
    // inventory id.
    if (good) skinWindowDrawer.Draw(SkinPreview::FindItem(zestoShop.get(), good->inventoryId), zestoShopSettings.Get());
    else engine::Log::Error("ChallengeWelcomePopup: no goods row for the prize {}", ZestoShopGoods::GoodTypeName(row->goodType));
    // The goods row decides between ball and hero when there is one; otherwise the reward row's
    // own type does, so the heading is still set when no skin can be drawn.
    const bool ball = good ? good->inventoryType == Shop::InventoryType::Ball : row->inventoryType == Shop::InventoryType::Ball;
    if (auto* heading = buyTextLocalize.Get())
        heading->SetText(engine::Localization::Get(ball ? "WIN THIS NEW BALL!" : "WIN THIS NEW HERO!"));
    SetActive(coinObjects, false);
    SetActive(persObjects, true);
}

void ChallengeWelcomePopup::OnStartClicked() {
    if (!IsHideAvailable()) return;
    // Raised before the first-challenge flag is cleared, so a listener run by Raise can still read
    // the old value.
    OnChallengeStart.Raise();
    if (auto* statistics = StatisticsManager::Instance()) statistics->SetIsFirstChallenge(false);
    Hide();
}

// A refused call must leave the prize on screen, so the check comes before anything is switched
// off.
void ChallengeWelcomePopup::Hide() {
    if (!IsHideAvailable()) return;
    BasePopup::Hide();
    SetActive(persObjects, false);
    skinWindowDrawer.Destroy();
}

void ChallengeWelcomePopup::OnDestroy() {
    // The handlers hold a bare `this`, so they go first.
    buttons_.clear();
    skinWindowDrawer.Destroy();
    if (zestoShop) zestoShop->Close();
    zestoShop = nullptr;
    BasePopup::OnDestroy();
}
