#include "game_data/GameDataTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/missions/CollectNCoinsMission.h"
#include "game_data/missions/CompleteLevelWithFirstTime.h"
#include "game_data/missions/CompleteNLevelsMission.h"
#include "game_data/missions/KnockDownNHumans.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/missions/MissionsSettings.h"
#include "game_data/missions/ScoreNGoalsMission.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/rewards/GameKeyReward.h"
#include "game_data/statistics/StatisticsManager.h"

// Shared by the two game-data areas: registry, profile, shop and unlock register in the first
// block, statistics, missions, rewards, remote options and analytics in the second. Add
// entries by small edits to your own block.
void RegisterGameDataTypes() {
    using engine::ComponentRegistry;

    // registry, profile, shop, unlock
    ComponentRegistry::Register<ServiceLocator>("ServiceLocator");
    ComponentRegistry::Register<Managers::DataModelManager>("DataModelManager");
    ComponentRegistry::RegisterAsset<Shop::ZestoShop::ZestoShopGoods>("ZestoShopGoods");
    ComponentRegistry::RegisterAsset<Shop::ZestoShop::ZestoShopSettings>("ZestoShopSettings");

    // statistics, missions, rewards, remote options, analytics
    ComponentRegistry::RegisterAsset<ChallengeReward>("ChallengeReward");
    ComponentRegistry::RegisterAsset<DailyReward>("DailyReward");
    ComponentRegistry::RegisterAsset<GameKeyReward>("GameKeyReward");
    ComponentRegistry::RegisterAsset<MissionsSettings>("MissionsSettings");
    ComponentRegistry::Register<StatisticsManager>("StatisticsManager");
    ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    ComponentRegistry::Register<MissionManager>("MissionManager");
    ComponentRegistry::Register<CompleteNLevelsMission>("CompleteNLevelsMission");
    ComponentRegistry::Register<CollectNCoinsMission>("CollectNCoinsMission");
    ComponentRegistry::Register<CompleteLevelWithFirstTime>("CompleteLevelWithFirstTime");
    ComponentRegistry::Register<KnockDownNHumans>("KnockDownNHumans");
    ComponentRegistry::Register<ScoreNGoalsMission>("ScoreNGoalsMission");
}
