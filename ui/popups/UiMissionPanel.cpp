/*
 * Fills one mission row and pays its reward when it is collected. UpdateMission stores the mission
 * and switches the row between its running and its done look; the click subscribed in Awake later
 * reads that stored mission again. The payout goes through the coin flight when a screen director
 * exists, otherwise to the wallet, and then listeners are told which row it was.
 */
#include "ui/popups/UiMissionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_data/missions/BaseMission.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "ui/screens/UiManager.h"

void UiMissionPanel::Fields(engine::FieldVisitor& v) {
    v.Field("coinAnimationInfo", coinAnimationInfo);
    v.Field("missionButton", missionButton);
    v.Field("missionText", missionText);
    v.Field("rewardText", rewardText);
    v.Field("progressImage", progressImage);
    v.Field("completeMissionImage", completeMissionImage);
    v.Field("progressBar", progressBar);
}

void UiMissionPanel::Awake() {
    if (auto* button = missionButton.Get()) click_ = button->OnClick.Subscribe([this] { OnCollectClicked(); });
}

void UiMissionPanel::OnDestroy() { click_ = {}; }

// Progress 0.4 shows the mission's own text and a bar filled to 0.4, without the button; progress
// 1 shows the completed text and the button, and hides the bar. A null mission clears the stored
// one but leaves the row looking as it did.
void UiMissionPanel::UpdateMission(BaseMission* mission) {
    mission_ = mission;
    if (!mission) return;
    const float progress = mission->Progress();
    const bool done = progress >= 1.f;
    if (auto* text = missionText.Get()) text->SetText(done ? engine::Localization::Get(MISSION_COMPLETE_TERM) : mission->MissionText());
    if (auto* text = rewardText.Get()) text->SetText(std::to_string(mission->CoinsReward()));
    if (auto* image = progressImage.Get()) image->SetFillAmount(progress);
    if (auto* object = completeMissionImage.Get()) object->SetActive(done);
    if (auto* button = missionButton.Get()) button->GetGameObject().SetActive(done);
    if (auto* bar = progressBar.Get()) bar->SetActive(!done);
}

// The coins fly from this row as its own routine; a flight cut short by the popup closing still
// pays every coin (the screen director's flight sees to it) and touches nothing of this row.
void UiMissionPanel::OnCollectClicked() {
    BaseMission* mission = mission_.Get();
    // Progress is read afresh at the click, so an unfinished or vanished mission pays nothing.
    if (!mission || mission->Progress() < 1.f) return;
    const int coins = mission->CoinsReward();
    if (auto* ui = UiManager::Instance()) {
        StartRoutine(ui->StartCoinAnimation(coinAnimationInfo, coins, {}));
    } else if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
        statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(coins));
    }
    // Raised last, when the mission is no longer needed here, so a listener can give this row
    // another one.
    OnMissionCompleted.Raise(this);
}
