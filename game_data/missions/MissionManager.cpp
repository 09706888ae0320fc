/*
 * Restores or draws the missions, saves them, replaces claimed ones and works out the gift. Awake
 * checks the editor values; Start creates the missions if enough levels are done, and otherwise a
 * later level creation does. CreateMissions rebuilds the set from the saved text through
 * ParseMissions, or fills the slots through AddRandomMission and saves the result. The store holds
 * the set as one text and the progress of each slot under its own key, so the two are written
 * separately. CompleteMission swaps a single slot, and ShowPrize turns the answer of
 * GetMissionRewardInfo into a popup.
 */
#include "game_data/missions/MissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferencesTransaction.h"
#include "engine/platform/Random.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/IShop.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "ui/popups/BuyHumanPopupInfo.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PrizePopupInfo.h"

#include <algorithm>
#include <charconv>
#include <sstream>

using engine::PlayerPrefs;
using Shop::ZestoShop::ZestoShopGoods;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline gives no empty part after a final separator, so it is added here: "1_2_3_" yields
    // four fields, the last of them empty, which ParseInt then refuses. An empty text yields no
    // parts.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// True only when the whole text is one number within the range of int: "12" passes, while "",
// "12a" and an overflowing number fail. On false, out must not be used, as "12a" still leaves 12
// in it.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

// The index counts from 0 while saved records number their slots from 1, so record slot 1 keeps
// its progress under "0_mission_progress".
std::string MissionManager::GetKeyForMissionProgress(int index) { return std::to_string(index) + MISSION_PROGRESS; }

void MissionManager::Fields(engine::FieldVisitor& v) {
    v.Field("baseMissionsPrefabs", baseMissionsPrefabs);
    v.Field("missionsSettings", missionsSettings);
    v.Field("missionCountForGift", missionCountForGift);
    v.Field("minLevelsForMissions", minLevelsForMissions);
    v.Field("missionsCount", missionsCount);
    v.Field("enableSpecialPrize", enableSpecialPrize);
    v.Field("beginCustomDateForSpecialPrize", beginCustomDateForSpecialPrize);
    v.Field("endCustomDateForSpecialPrize", endCustomDateForSpecialPrize);
    v.Field("goodTypeForSpecialPrize", goodTypeForSpecialPrize, ZestoShopGoods::GoodTypeNames());
}

// A local reading, because the event dates are plain calendar days that are compared with it
// without any time zone conversion.
std::chrono::system_clock::time_point MissionManager::LocalNow() const {
    return engine::Platform::WallClock().LocalNow().time;
}

void MissionManager::Awake() {
    instance_ = this;
    const auto begin = beginCustomDateForSpecialPrize.ToDays();
    const auto end = endCustomDateForSpecialPrize.ToDays();
    if (begin && end) {
        beginDateForSpecialPrize_ = *begin;
        // A date alone means its midnight; the added time keeps the event running through its last
        // day, up to 23:59.
        endDateForSpecialPrize_ = *end + std::chrono::hours(23) + std::chrono::minutes(59);
    } else if (enableSpecialPrize) {
        engine::Log::Error("MissionManager: the special prize dates are not real dates; the event is off");
    }
    // ParseMissions sizes its slots by this count and the drawing loop runs up to it, so it has to
    // be at least 1 before Start.
    if (missionsCount < 1) {
        engine::Log::Error("MissionManager: missionsCount {} is below 1; using 3", missionsCount);
        missionsCount = 3;
    }
    // Subscribed in Awake, before this manager's Start creates missions, so their completions find
    // the listener in place.
    subscriptions_.push_back(BaseMission::OnMissionCompleted.Subscribe(
        [](BaseMission*) { PlayerPrefs::SetInt(IS_MISSION_COMPLETED_AVAILABLE, 1); }));
}

void MissionManager::Start() {
    if (IsMissionsAvailable()) CreateMissions();
    // Covers a player who reaches the required level during play, and a creation that stopped for
    // lack of settings; created_ keeps an existing set from being built twice.
    subscriptions_.push_back(LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) {
        if (IsMissionsAvailable() && !created_) CreateMissions();
    }));
}

void MissionManager::OnDestroy() {
    subscriptions_.clear();
    // Another manager may have taken over instance_ in its own Awake; that one must stay
    // registered.
    if (instance_.Get() == this) instance_.Reset();
}

bool MissionManager::IsMissionsAvailable() const {
    auto* statistics = StatisticsManager::Instance();
    // Without a StatisticsManager the count is read straight from the store. With
    // minLevelsForMissions at 4, a count of 3 is refused and 4 is accepted.
    const int completed = statistics ? statistics->LastCompletedLevel() : PlayerPrefs::GetInt("LastCompletedLevel", 0);
    return completed >= minLevelsForMissions;
}

bool MissionManager::IsSpecialEventAvailable() const {
    if (!enableSpecialPrize || !beginDateForSpecialPrize_ || !endDateForSpecialPrize_) return false;
    const auto now = LocalNow();
    // Both ends belong to the event. The dates are empty unless Awake found both of them real,
    // hence the test before they are dereferenced.
    return now >= *beginDateForSpecialPrize_ && now <= *endDateForSpecialPrize_;
}

bool MissionManager::IsAlertForMissionCompletedAvailable() const {
    // A key that was never written reads as 1, so the alert is available by default.
    return PlayerPrefs::GetInt(IS_MISSION_COMPLETED_AVAILABLE, 1) == 1;
}
void MissionManager::SetIsAlertForMissionCompletedAvailable(bool value) {
    PlayerPrefs::SetInt(IS_MISSION_COMPLETED_AVAILABLE, value ? 1 : 0);
}
int MissionManager::CompletedMissionsForGiftCount() const { return PlayerPrefs::GetInt(COMPLETED_MISSIONS_COUNT, 0); }
int MissionManager::CompletedMissionsForGift() const {
    return PlayerPrefs::GetInt(COMPLETED_MISSIONS_IN_CURRENT_ROADMAP_COUNT, 0);
}
void MissionManager::SetCompletedMissionsForGift(int value) {
    PlayerPrefs::SetInt(COMPLETED_MISSIONS_IN_CURRENT_ROADMAP_COUNT, value);
}
// Reads the roadmap counter, not CompletedMissionsForGiftCount; CompleteMission raises both. With
// missionCountForGift at 6, a count of 5 is not ready, while 6 or more is.
bool MissionManager::IsGiftReady() const { return CompletedMissionsForGift() >= missionCountForGift; }

std::vector<const engine::GameObject*> MissionManager::Templates() const {
    if (!templatesOverride_.empty()) return templatesOverride_;
    std::vector<const engine::GameObject*> out;
    for (const auto& ref : baseMissionsPrefabs) {
        // A reference that gives no object is left out, which narrows the choice of kinds but
        // keeps null out of the list that callers dereference.
        if (const auto* prototype = ref.Get()) out.push_back(prototype);
    }
    return out;
}

const MissionsSettings* MissionManager::Settings() const {
    if (settingsOverride_) return settingsOverride_;
    return missionsSettings.Get();
}

MissionType MissionManager::TemplateType(const engine::GameObject& prototype) {
    const auto* mission = prototype.GetComponent<BaseMission>();
    return mission ? mission->GetMissionType() : MissionType::None;
}

// Reads records of the form slot_kind_goal_coins joined by ";". For example, "2_1_5_30" fills slot
// 2 with kind 1, goal 5 and 30 coins. The result is all or nothing: one bad record or one unfilled
// slot gives none, and CreateMissions then draws a whole new set. Records may come in any order,
// and the result is in slot order.
std::optional<std::vector<LoadedMissionInfo>> MissionManager::ParseMissions() const {
    if (!PlayerPrefs::HasKey(CURRENT_MISSIONS)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(CURRENT_MISSIONS, "");
    std::vector<std::optional<LoadedMissionInfo>> slots(static_cast<size_t>(missionsCount));
    auto unreadable = [&](std::string_view why) {
        engine::Log::Error("Saved \"{}\" value \"{}\" cannot be read ({}); the missions are drawn anew", CURRENT_MISSIONS,
                           text, why);
        return std::nullopt;
    };
    for (const std::string& record : Split(text, ';')) {
        const auto fields = Split(record, '_');
        int slot = 0, type = 0, goal = 0, coins = 0;
        if (fields.size() != 4 || !ParseInt(fields[0], slot) || !ParseInt(fields[1], type) ||
            !ParseInt(fields[2], goal) || !ParseInt(fields[3], coins))
            return unreadable(fmt::format("record \"{}\" is not four whole numbers", record));
        // Ends the reading without an error; slots not filled by then are caught by the check for
        // empty slots below.
        if (type == 0) break;
        if (type < 0 || type > 5) return unreadable(fmt::format("record \"{}\" names no mission kind", record));
        // Guards the index into slots, which is the record's slot minus 1.
        if (slot < 1 || slot > missionsCount) return unreadable(fmt::format("record \"{}\" names no slot", record));
        LoadedMissionInfo info;
        info.missionProgressKey = GetKeyForMissionProgress(slot - 1);
        info.missionType = static_cast<MissionType>(type);
        info.goalValue = goal;
        info.coinsRewrad = coins;
        slots[static_cast<size_t>(slot - 1)] = info;
    }
    std::vector<LoadedMissionInfo> out;
    for (auto& slot : slots) {
        if (!slot) {
            engine::Log::Warning("Saved missions \"{}\" leave a slot empty; the missions are drawn anew", text);
            return std::nullopt;
        }
        out.push_back(*slot);
    }
    return out;
}

BaseMission* MissionManager::CreateMission(const engine::GameObject& prototype, MissionType type) {
    // The new object becomes a child of this manager's transform.
    engine::GameObject* object = engine::Instantiate(prototype, &GetTransform());
    BaseMission* mission = object ? object->GetComponent<BaseMission>() : nullptr;
    if (!mission) {
        engine::Log::Error("MissionManager: the template of mission kind {} holds no mission", static_cast<int>(type));
        // The instance already exists at this point and would stay under the manager without a
        // mission.
        if (object) engine::Lifecycle::DestroyImmediate(*object);
        return nullptr;
    }
    return mission;
}

// Returns before created_ is set when there are no settings, so the next created level tries
// again.
void MissionManager::CreateMissions() {
    const MissionsSettings* settings = Settings();
    if (!settings) {
        engine::Log::Error("MissionManager: no mission settings; no missions are made");
        return;
    }
    currentMissions_.clear();
    const auto templates = Templates();
    if (auto loaded = ParseMissions()) {
        for (const auto& record : *loaded) {
            auto it = std::find_if(templates.begin(), templates.end(),
                                   [&](const engine::GameObject* t) { return TemplateType(*t) == record.missionType; });
            if (it == templates.end()) {
                engine::Log::Error("MissionManager: no template for saved mission kind {}", static_cast<int>(record.missionType));
                continue;
            }
            if (auto* mission = CreateMission(**it, record.missionType)) {
                // Goal and coins come from the record, so changed settings do not alter a running
                // mission; only the text term is looked up afresh. ResetProgress is not called,
                // which keeps the stored progress.
                mission->SetupMission(record.missionProgressKey,
                                      {settings->GetMissionText(record.missionType), record.goalValue, record.coinsRewrad});
                currentMissions_.emplace_back(mission);
            }
        }
    } else {
        for (int slot = 0; slot < missionsCount; ++slot) {
            // Each mission joins the list before the next draw, because AddRandomMission reads the
            // list to avoid repeating a kind.
            if (auto mission = AddRandomMission(slot)) currentMissions_.push_back(mission);
        }
        // Has to precede SaveMissions, or it would delete the text just written. The progress keys
        // go too, after which Progress() reads its default of 0.
        DeleteSavedSet();
        SaveMissions();
    }
    created_ = true;
}

// Makes a mission for the slot, of a kind not among the current ones, and leaves placing it in the
// list to the caller. Needs settings to be present, which CreateMissions checks before it draws.
// Gives an empty reference when no kind is left or the template holds no mission.
engine::Ref<BaseMission> MissionManager::AddRandomMission(int slot) {
    std::vector<MissionType> taken;
    for (const auto& mission : currentMissions_) {
        if (mission) taken.push_back(mission->GetMissionType());
    }
    std::vector<const engine::GameObject*> free;
    for (const auto* prototype : Templates()) {
        const MissionType type = TemplateType(*prototype);
        if (type != MissionType::None && std::find(taken.begin(), taken.end(), type) == taken.end())
            free.push_back(prototype);
    }
    if (free.empty()) {
        engine::Log::Error("MissionManager: no mission kind is left for slot {}", slot);
        return {};
    }
    // The upper bound is exclusive, so the index stays within the list. With five kinds and three
    // missions running, two are left to choose from.
    const auto* prototype = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    const MissionType type = TemplateType(*prototype);
    BaseMission* mission = CreateMission(*prototype, type);
    if (!mission) return {};
    mission->SetupMission(GetKeyForMissionProgress(slot), Settings()->GetValueForMission(type));
    // The slot's key may still hold the full progress of the mission before it, and the new one
    // would then count as completed from the start.
    mission->ResetProgress();
    return mission;
}

void MissionManager::DeleteSavedSet() {
    PlayerPrefs::DeleteKey(CURRENT_MISSIONS);
    for (int slot = 0; slot < missionsCount; ++slot) PlayerPrefs::DeleteKey(GetKeyForMissionProgress(slot));
}

void MissionManager::SaveMissions() const {
    std::string text;
    for (size_t i = 0; i < currentMissions_.size(); ++i) {
        const BaseMission* mission = currentMissions_[i].Get();
        if (!mission) continue;
        if (!text.empty()) text += ';';
        // The number is the position in the list plus 1, even when an empty entry before it is
        // skipped. ParseMissions then finds the gap instead of moving a mission to another slot.
        text += fmt::format("{}_{}_{}_{}", i + 1, static_cast<int>(mission->GetMissionType()), mission->GoalValue(),
                            mission->CoinsReward());
    }
    PlayerPrefs::SetString(CURRENT_MISSIONS, text);
}

void MissionManager::CompleteMission(BaseMission* mission) {
    auto it = std::find_if(currentMissions_.begin(), currentMissions_.end(),
                           [&](const engine::Ref<BaseMission>& m) { return m.Get() == mission; });
    // Null needs its own test, since the search would match it with an empty slot.
    if (!mission || it == currentMissions_.end()) {
        engine::Log::Error("MissionManager: the claimed mission is not one of the current missions");
        return;
    }
    // The claim, its counters and the mission set that replaces it are one change to the store.
    engine::PreferencesTransaction transaction;
    PlayerPrefs::SetInt(COMPLETED_MISSIONS_COUNT, StatisticsManager::Incremented(CompletedMissionsForGiftCount()));
    SetCompletedMissionsForGift(StatisticsManager::Incremented(CompletedMissionsForGift()));
    const int slot = static_cast<int>(it - currentMissions_.begin());
    // Comes before AddRandomMission resets the slot's key, so that the old mission cannot add to
    // the new one's progress.
    mission->Retire();
    engine::Lifecycle::Destroy(mission->GetGameObject());
    // Chosen while the claimed mission still counts, so the new kind differs from all three.
    engine::Ref<BaseMission> replacement = AddRandomMission(slot);
    currentMissions_[static_cast<size_t>(slot)] = replacement;
    PlayerPrefs::DeleteKey(CURRENT_MISSIONS);
    SaveMissions();
}

void MissionManager::ResetCompletedMissionsForGift() {
    PlayerPrefs::SetInt(COMPLETED_MISSIONS_COUNT, 0);
    SetCompletedMissionsForGift(0);
}

// Starts from the gift box and returns it whenever the special prize cannot be given: outside the
// event, without a locator or a goods row, or when the shop item is missing or no longer locked.
MissionRewardInfo MissionManager::GetMissionRewardInfo() {
    MissionRewardInfo gift;
    if (!IsSpecialEventAvailable()) return gift;
    auto* locator = ServiceLocator::Instance();
    if (!locator) {
        engine::Log::Error("MissionManager: no ServiceLocator; the special prize falls back to the gift box");
        return gift;
    }
    auto goods = locator->Get<ZestoShopGoods>();
    const auto* row = goods ? goods->FindByGoodType(goodTypeForSpecialPrize) : nullptr;
    if (!row) {
        engine::Log::Error("MissionManager: the goods table has no row for the special prize {}",
                           ZestoShopGoods::GoodTypeName(goodTypeForSpecialPrize));
        return gift;
    }
    auto shop = locator->Get<Shop::IShop>();
    // Open and Close enclose the reading of the goods, and the break still leads to Close. The
    // shared pointer keeps the found item alive afterwards.
    shop->Open();
    std::shared_ptr<Shop::IShopItem> item;
    for (const auto& candidate : shop->Goods()) {
        if (candidate && candidate->InventoryId() == row->inventoryId) {
            item = candidate;
            break;
        }
    }
    shop->Close();
    if (item && item->IsLocked()) return {false, item, row, endDateForSpecialPrize_};
    return gift;
}

void MissionManager::ShowPrize(std::function<void()> callback) {
    const MissionRewardInfo reward = GetMissionRewardInfo();
    auto* popups = PopupManager::Instance();
    if (!popups) {
        engine::Log::Error("MissionManager: no PopupManager to show the mission gift");
        // No popup will take the callback, so it runs here at once and the caller is not left
        // waiting.
        if (callback) callback();
        return;
    }
    if (reward.isGift) {
        popups->ShowPopup(PopupType::Prize, std::move(callback), PrizePopupInfo{false});
    } else {
        // The item is set here, because GetMissionRewardInfo clears isGift only together with a
        // found item.
        popups->ShowPopup(PopupType::BuyHuman, std::move(callback), BuyHumanPopupInfo{reward.item});
    }
}
