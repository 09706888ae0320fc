/*
 * Shows the current missions, the progress towards the gift and the prize on offer, and lets the
 * player collect them. UpdateUi redraws everything from MissionManager and is called on opening,
 * after a mission is collected and after the gift is taken, so the popup keeps no copy of the
 * progress. The close button and the back key both end in Hide. The cross promo of the main screen
 * is hidden in Start and shown again in OnDestroy.
 */
#include "ui/popups/MissionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/BackKey.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/missions/BaseMission.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/missions/MissionType.h"
#include "game_data/shop/IShopItem.h"
#include "ui/popups/MissionStageElement.h"
#include "ui/popups/UiMissionPanel.h"
#include "ui/screens/UiManager.h"

#include <algorithm>
#include <chrono>

namespace {

// Empty references in the list are skipped.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void MissionPopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("closeButton", closeButton);
    v.Field("prizeButton", prizeButton);
    v.Field("uiMissionPanels", uiMissionPanels);
    v.Field("completedMissionsStages", completedMissionsStages);
    v.Field("simpleUiElements", simpleUiElements);
    v.Field("specialEventUiElements", specialEventUiElements);
    v.Field("skinImage", skinImage);
    v.Field("lostDaysText", lostDaysText);
    v.Field("lostHoursText", lostHoursText);
}

void MissionPopup::Awake() {
    // This event belongs to the panel class and not to one panel, so a single subscription covers
    // every row; MissionCollected gets the panel that raised it.
    subscriptions_.push_back(UiMissionPanel::OnMissionCompleted.Subscribe([this](UiMissionPanel* panel) { MissionCollected(panel); }));
    if (auto* close = closeButton.Get()) subscriptions_.push_back(close->OnClick.Subscribe([this] { Hide(); }));
    if (auto* prize = prizeButton.Get()) subscriptions_.push_back(prize->OnClick.Subscribe([this] { OpenGift(); }));
}

void MissionPopup::Start() {
    if (auto* director = UiManager::Instance()) director->HideMainScreenCrossPromo();
}

void MissionPopup::Show(std::any info, std::function<void()> hidedCallback) {
    BasePopup::Show(std::move(info), std::move(hidedCallback));
    if (auto* missions = MissionManager::Instance()) missions->SetIsAlertForMissionCompletedAvailable(false);
    AnalyticsManager::LogEvent("mission_open");
    // On opening the stages jump to their state; later refreshes pass false.
    UpdateUi(true);
}

void MissionPopup::Update() {
    if (engine::BackKey::WasPressedThisFrame()) Hide();
}

void MissionPopup::OpenGift() {
    auto* missions = MissionManager::Instance();
    // The gift opens only while the popup may also be hidden and the manager says it is ready.
    if (!missions || !IsHideAvailable() || !missions->IsGiftReady()) return;
    engine::Ref<MissionPopup> self(this);
    // The reset does not depend on the popup: progress is cleared even if it closed while the
    // prize was showing, and only the redraw needs it alive.
    missions->ShowPrize([self] {
        if (auto* m = MissionManager::Instance()) m->ResetCompletedMissionsForGift();
        if (self) self->UpdateUi(false);
    });
}

void MissionPopup::UpdateUi(bool isImmediately) {
    auto* missions = MissionManager::Instance();
    if (!missions) return;
    const int completed = missions->CompletedMissionsForGift();
    // With 2 missions completed, stages 0 and 1 are full and the rest are empty.
    for (size_t i = 0; i < completedMissionsStages.size(); ++i)
        if (auto* pip = completedMissionsStages[i].Get())
            pip->Fill(static_cast<int>(i) < completed ? MissionStageElement::FillType::Full : MissionStageElement::FillType::None,
                      isImmediately);
    const auto& current = missions->CurrentMissions();
    // Rows beyond the current missions get null, so they do not keep showing an old mission.
    for (size_t k = 0; k < uiMissionPanels.size(); ++k)
        if (auto* row = uiMissionPanels[k].Get()) row->UpdateMission(k < current.size() ? current[k].Get() : nullptr);
    if (auto* prize = prizeButton.Get()) prize->GetGameObject().SetActive(missions->IsGiftReady());

    const MissionRewardInfo reward = missions->GetMissionRewardInfo();
    // The two groups exclude each other: a gift shows the simple elements, any other reward the
    // event elements and the skin image.
    SetActive(simpleUiElements, reward.isGift);
    SetActive(specialEventUiElements, !reward.isGift);
    if (auto* image = skinImage.Get()) {
        image->GetGameObject().SetActive(!reward.isGift);
        if (!reward.isGift && reward.item) image->SetSprite(reward.item->Icon());
    }
    if (!reward.isGift && reward.endDateTime) {
        const auto now = engine::Platform::WallClock().LocalNow().time;
        // Cuts to whole hours and stops at zero once the end has passed. With 50 and a half hours
        // left, 50 remain, shown as 2 days and 2 hours. The end time is compared with local time,
        // so it has to be local too.
        const auto left = std::max(std::chrono::duration_cast<std::chrono::hours>(*reward.endDateTime - now), std::chrono::hours(0));
        if (auto* days = lostDaysText.Get()) days->SetText(std::to_string(left.count() / 24));
        if (auto* hours = lostHoursText.Get()) hours->SetText(std::to_string(left.count() % 24));
    }
}

void MissionPopup::MissionCollected(UiMissionPanel* panel) {
    auto* missions = MissionManager::Instance();
    BaseMission* mission = panel ? panel->ConnectedBaseMission() : nullptr;
    if (!missions || !mission) return;
    // Read before CompleteMission, so the mission object is not touched after it has been handed
    // in.
    const MissionType type = mission->GetMissionType();
    missions->CompleteMission(mission);
    const auto names = MissionTypeNames();
    const auto index = static_cast<size_t>(type);
    // A type outside the name table is logged as "None" instead of reading past its end.
    AnalyticsManager::LogEvent("mission_claimed",
                               {CustomParameter("mission_name", std::string(index < names.size() ? names[index] : "None"))});
    UpdateUi(false);
}

void MissionPopup::Hide() {
    // A refused hide leaves the popup open and logs nothing.
    if (!IsHideAvailable()) return;
    BasePopup::Hide();
    // Hide can be called again by the button or the back key while the popup still exists, so the
    // flag keeps the event to one per popup.
    if (!closedSent_) {
        closedSent_ = true;
        AnalyticsManager::LogEvent("mission_closed");
    }
}

void MissionPopup::OnDestroy() {
    // Cleared before the rest, so that a mission event cannot reach a popup on its way out.
    subscriptions_.clear();
    if (auto* director = UiManager::Instance()) director->ShowMainScreenCrossPromo();
    BasePopup::OnDestroy();
}
