#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "game_data/missions/BaseMission.h"
#include "game_data/missions/CustomDate.h"
#include "game_data/missions/LoadedMissionInfo.h"
#include "game_data/missions/MissionRewardInfo.h"
#include "game_data/missions/MissionsSettings.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// Keeps the player's three missions, one per slot and each of a different kind, from the
// fourth completed level on; saves them and their progress, replaces a claimed one and
// decides the mission gift.
class MissionManager : public engine::Component {
public:
    static constexpr const char* CURRENT_MISSIONS = "current_missions";
    static constexpr const char* MISSION_PROGRESS = "_mission_progress";
    static constexpr const char* COMPLETED_MISSIONS_COUNT = "completed_missions_count";
    static constexpr const char* COMPLETED_MISSIONS_IN_CURRENT_ROADMAP_COUNT = "completed_missions_for_roadmap_count";
    static constexpr const char* IS_MISSION_COMPLETED_AVAILABLE = "is_mission_completed_available";

    static MissionManager* Instance() { return instance_.Get(); }
    static std::string GetKeyForMissionProgress(int index);

    // One per slot; empty until created.
    const std::vector<engine::Ref<BaseMission>>& CurrentMissions() const { return currentMissions_; }
    bool HasMissions() const { return created_; }
    bool IsMissionsAvailable() const;
    bool IsSpecialEventAvailable() const;
    bool IsAlertForMissionCompletedAvailable() const;
    void SetIsAlertForMissionCompletedAvailable(bool value);
    int CompletedMissionsForGiftCount() const;
    int CompletedMissionsForGift() const;
    void SetCompletedMissionsForGift(int value);
    bool IsGiftReady() const;

    // After the popup has paid the mission's coins: counts it and puts a new mission of another
    // kind in its slot.
    void CompleteMission(BaseMission* mission);
    void ResetCompletedMissionsForGift();
    MissionRewardInfo GetMissionRewardInfo();
    void ShowPrize(std::function<void()> callback);

    // The saved set as records, or none when it is absent or cannot be read in full (logged).
    std::optional<std::vector<LoadedMissionInfo>> ParseMissions() const;

    // Editor values.
    std::vector<engine::ResourceRef<engine::GameObject>> baseMissionsPrefabs{
        engine::ResourceRef<engine::GameObject>("Missions/CompleteNLevelsMission"),
        engine::ResourceRef<engine::GameObject>("Missions/CollectNCoinsMission"),
        engine::ResourceRef<engine::GameObject>("Missions/CompleteLevelWithFirstTime"),
        engine::ResourceRef<engine::GameObject>("Missions/KnockDownNHumans"),
        engine::ResourceRef<engine::GameObject>("Missions/ScoreNGoalsMission")};
    engine::ResourceRef<MissionsSettings> missionsSettings{"Missions/MissionsSettings"};
    int missionCountForGift = 6;
    int minLevelsForMissions = 4;
    int missionsCount = 3;
    bool enableSpecialPrize = false;
    CustomDate beginCustomDateForSpecialPrize;
    CustomDate endCustomDateForSpecialPrize;
    Shop::ZestoShop::ZestoShopGoods::GoodType goodTypeForSpecialPrize = Shop::ZestoShop::ZestoShopGoods::GoodType::DefaultMan;

    // Templates and settings given directly (tests, tools) win over the resource paths.
    void SetMissionTemplates(std::vector<const engine::GameObject*> templates) { templatesOverride_ = std::move(templates); }
    void SetMissionsSettings(const MissionsSettings* settings) { settingsOverride_ = settings; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateMissions();
    BaseMission* CreateMission(const engine::GameObject& prototype, MissionType type);
    engine::Ref<BaseMission> AddRandomMission(int slot);
    void DeleteSavedSet();
    void SaveMissions() const;
    std::vector<const engine::GameObject*> Templates() const;
    const MissionsSettings* Settings() const;
    static MissionType TemplateType(const engine::GameObject& prototype);
    std::chrono::system_clock::time_point LocalNow() const;

    static inline engine::Ref<MissionManager> instance_;

    std::vector<engine::Ref<BaseMission>> currentMissions_;
    bool created_ = false;
    std::optional<std::chrono::system_clock::time_point> beginDateForSpecialPrize_;
    std::optional<std::chrono::system_clock::time_point> endDateForSpecialPrize_;
    std::vector<const engine::GameObject*> templatesOverride_;
    const MissionsSettings* settingsOverride_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};
