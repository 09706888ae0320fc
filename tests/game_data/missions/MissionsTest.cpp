/*
 * Exercises the three-slot mission system from creation to reward, driven by the same static
 * events that the game raises. The fixture prepares settings and one template per mission kind,
 * and Build wires them into a manager before its creation hooks run. The manager keeps its set as
 * text in the preferences, one slot_kind_goal_reward entry per slot, with each slot's progress
 * under a key of its own. Tests therefore either plant such text and build, or let the manager
 * draw a set and read the text back. Slots count from 1 in the text but from 0 in the progress
 * keys and in Slot.
 */
#include "../StatisticsSceneFixture.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Random.h"
#include "game_data/GameDataTypes.h"
#include "game_data/missions/CollectNCoinsMission.h"
#include "game_data/missions/CompleteLevelWithFirstTime.h"
#include "game_data/missions/CompleteNLevelsMission.h"
#include "game_data/missions/KnockDownNHumans.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/missions/ScoreNGoalsMission.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Ragdoll.h"
#include "ui/popups/BuyHumanPopupInfo.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/DeadScreen.h"

#include <set>

namespace {

using engine::PlayerPrefs;
using gamedatatest::GameDataScene;

// Build must run before Kinds or Slot is used, since both go through the manager that it creates.
class MissionsTest : public GameDataScene {
protected:
    MissionsTest() {
        // Needed before a manager makes missions from the templates.
        RegisterGameDataTypes();  // instantiating a template copies registered components
        settings = std::make_unique<MissionsSettings>();
        // Kinds 1 to 5 share the same numbers. With a spread of 1 around a lowest value of 2, the
        // easiest goals lie between 1 and 3.
        for (int t = 1; t <= 5; ++t) {
            MissionSettings s;
            s.missionType = static_cast<MissionType>(t);
            s.missionText = "Missions/" + std::string(MissionTypeNames()[size_t(t)]);
            s.minValue = 2;
            s.maxValue = 10;
            s.range = 1;
            s.minCoinReward = 20;
            s.maxCoinReward = 60;
            s.coinsRange = 5;
            settings->missionsInfos.push_back(s);
        }
        // A straight line makes difficulty the share of missions done: 4 completed of 10 gives
        // 0.4.
        settings->missionComplexityCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        settings->maxCompletedMissionsForCurve = 10;
        AddTemplate<CompleteNLevelsMission>(MissionType::CompleteNLevels);
        AddTemplate<CollectNCoinsMission>(MissionType::CollectNCoins);
        AddTemplate<CompleteLevelWithFirstTime>(MissionType::CompleteLevelWithFirstTime);
        AddTemplate<KnockDownNHumans>(MissionType::KnockDownNHumans);
        AddTemplate<ScoreNGoalsMission>(MissionType::ScoreNGoals);
        // A fixed seed makes the random draws the same in every run.
        engine::Random::InitState(11);
    }
    // T and type must belong together, because the tests tell a mission's kind by GetMissionType
    // alone.
    template <class T>
    void AddTemplate(MissionType type) {
        auto prototype = engine::GameObject::CreatePrototype(std::string(MissionTypeNames()[size_t(type)]));
        prototype->AddComponent<T>()->SetMissionType(type);
        templates.push_back(std::move(prototype));
    }
    // The level count is stored first and the manager is filled inside the callback, because its
    // creation hook already decides whether missions exist and which ones.
    void Build(int completedLevels) {
        PlayerPrefs::SetInt("LastCompletedLevel", completedLevels);
        BuildScene([&](engine::GameObject& root) {
            missions = root.AddComponent<MissionManager>();
            // The manager gets plain pointers, and the fixture keeps ownership of the templates.
            std::vector<const engine::GameObject*> raw;
            for (auto& t : templates) raw.push_back(t.get());
            missions->SetMissionTemplates(raw);
            missions->SetMissionsSettings(settings.get());
            popups = root.AddComponent<PopupManager>();
        });
        Frame();
    }
    // An empty slot is reported as None instead of being skipped, so positions in the result match
    // slot numbers.
    std::vector<MissionType> Kinds() const {
        std::vector<MissionType> kinds;
        for (auto& m : missions->CurrentMissions()) kinds.push_back(m ? m->GetMissionType() : MissionType::None);
        return kinds;
    }
    // Throws for a slot that does not exist. Claiming a mission puts another object in its slot,
    // so fetch the pointer again afterwards.
    BaseMission* Slot(int i) const { return missions->CurrentMissions().at(size_t(i)).Get(); }

    std::unique_ptr<MissionsSettings> settings;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    MissionManager* missions = nullptr;
    PopupManager* popups = nullptr;
};

// Three completed levels give no missions. With the count at 4, the next created level draws three
// different kinds.
TEST_F(MissionsTest, MissionsAppearAtTheFirstLevelCreatedAfterTheFourthCompletion) {
    Build(3);
    EXPECT_FALSE(missions->HasMissions());
    EXPECT_TRUE(missions->CurrentMissions().empty());
    statistics->SetLastCompletedLevel(4);
    LevelManager::OnLevelCreated.Raise({});
    ASSERT_EQ(missions->CurrentMissions().size(), 3u);
    const auto kinds = Kinds();
    EXPECT_EQ(std::set<MissionType>(kinds.begin(), kinds.end()).size(), 3u);
    const std::string saved = PlayerPrefs::GetString("current_missions");
    for (int i = 0; i < 3; ++i) {
        // Looks for the start of the slot's entry: kind 2 in the first slot must appear as 1_2_.
        EXPECT_NE(saved.find(std::to_string(i + 1) + "_" + std::to_string(int(kinds[size_t(i)])) + "_"), std::string::npos)
            << saved;
        EXPECT_FALSE(PlayerPrefs::HasKey(MissionManager::GetKeyForMissionProgress(i)));
        EXPECT_GE(Slot(i)->GoalValue(), 1);
        // The lowest reward of 20 less its spread of 5.
        EXPECT_GE(Slot(i)->CoinsReward(), 15);
    }
    // A further level must keep the existing set, or the player would lose missions already under
    // way.
    LevelManager::OnLevelCreated.Raise({});
    EXPECT_EQ(PlayerPrefs::GetString("current_missions"), saved) << "made once";
}

// The planted text reads as 150 coins for 30, 5 humans for 20 and 3 levels for 25. The second slot
// has no progress key and so starts at 0, while a third of 3 levels means one level done.
TEST_F(MissionsTest, SavedSetIsRestoredWithItsProgress) {
    PlayerPrefs::SetString("current_missions", "1_2_150_30;2_4_5_20;3_1_3_25");
    PlayerPrefs::SetFloat("0_mission_progress", 0.5f);
    PlayerPrefs::SetFloat("2_mission_progress", 1.f / 3.f);
    Build(10);
    ASSERT_EQ(Kinds(), (std::vector<MissionType>{MissionType::CollectNCoins, MissionType::KnockDownNHumans,
                                                 MissionType::CompleteNLevels}));
    EXPECT_EQ(Slot(0)->GoalValue(), 150);
    EXPECT_EQ(Slot(0)->CoinsReward(), 30);
    EXPECT_EQ(Slot(0)->MissionText(), "Collect 150 coins");
    EXPECT_FLOAT_EQ(Slot(0)->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(Slot(1)->Progress(), 0.f);
    EXPECT_FLOAT_EQ(Slot(2)->Progress(), 1.f / 3.f);
    // Restoring must leave the text exactly as it was saved.
    EXPECT_EQ(PlayerPrefs::GetString("current_missions"), "1_2_150_30;2_4_5_20;3_1_3_25");
}

TEST_F(MissionsTest, UnreadableOrIncompleteSetsAreDrawnAnewAndNothingElseIsTouched) {
    struct Case {
        const char* saved;
        // True where an entry cannot be read: a goal that is no number, the unknown kind 9, slot 7
        // or a missing field. Text that reads well but fills too few slots is replaced without an
        // error.
        bool logsError;
    };
    const Case cases[] = {
        {"garbage", true},
        {"1_2_x_30;2_4_5_20;3_1_3_25", true},
        {"1_2_150_30;2_9_5_20;3_1_3_25", true},
        {"1_2_150_30;7_4_5_20;3_1_3_25", true},
        {"1_2_150;2_4_5_20;3_1_3_25", true},
        {"1_2_150_30;2_4_5_20", false},
        {"1_2_150_30;2_0_0_0;3_1_3_25", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Clears the set drawn for the previous case along with its counters.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("current_missions", c.saved);
        PlayerPrefs::SetFloat("0_mission_progress", 0.7f);
        PlayerPrefs::SetFloat("1_mission_progress", 0.2f);
        PlayerPrefs::SetInt("completed_missions_count", 4);
        // Capturing starts before Build, because the saved text is read while the scene is being
        // created.
        engine::ScopedLogCapture log;
        Build(10);
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "current_missions"), c.logsError) << c.saved;
        ASSERT_EQ(missions->CurrentMissions().size(), 3u) << c.saved;
        // Old progress has to go with the old set, or a new mission in the first slot would start
        // at 0.7.
        EXPECT_FALSE(PlayerPrefs::HasKey("0_mission_progress")) << c.saved;
        EXPECT_FALSE(PlayerPrefs::HasKey("1_mission_progress")) << c.saved;
        EXPECT_NE(PlayerPrefs::GetString("current_missions"), c.saved);
        // The count of completed missions sets the difficulty, so a damaged set must not throw the
        // player back to easy goals.
        EXPECT_EQ(PlayerPrefs::GetInt("completed_missions_count", 0), 4) << c.saved;
        EXPECT_EQ(PlayerPrefs::GetInt("LastCompletedLevel", 0), 10) << c.saved;
        EXPECT_TRUE(missions->ParseMissions()) << "the new set reads back";
        // The next case builds another root under the same name, so this one has to go first.
        DestroyScene();
    }
}

// At 0.9 of 150 coins, 135 are counted. A payment of 30 makes 165, which is held at 1 and raises
// the completion event. Later income and spending neither move the progress nor raise the event
// again.
TEST_F(MissionsTest, CoinMissionStopsAtOneAndCompletesOnce) {
    PlayerPrefs::SetString("current_missions", "1_2_150_30;2_4_5_20;3_1_3_25");
    PlayerPrefs::SetFloat("0_mission_progress", 0.9f);
    Build(10);
    int completed = 0;
    auto sub = BaseMission::OnMissionCompleted.Subscribe([&](BaseMission* m) {
        ++completed;
        EXPECT_EQ(m, Slot(0));
    });
    // Set to 0 after the scene is built, so the 1 read below can only come from the completion.
    PlayerPrefs::SetInt("is_mission_completed_available", 0);
    auto profile = statistics->UserProfileModel();
    profile->UpdateWallet<Shop::Impl::CoinCurrency>(30);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("0_mission_progress"), 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("is_mission_completed_available", 0), 1);
    profile->UpdateWallet<Shop::Impl::CoinCurrency>(40);
    profile->UpdateWallet<Shop::Impl::CoinCurrency>(-10);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("0_mission_progress"), 1.f);
    EXPECT_EQ(completed, 1);
    Slot(0)->ResetProgress();
    EXPECT_FLOAT_EQ(Slot(0)->Progress(), 0.f) << "only a reset leaves 1";
}

// The first two missions have a goal of 4 and each counted level is worth 0.25. The third needs 5
// humans, so one is worth 0.2.
TEST_F(MissionsTest, LevelMissionsCountGameLevelsAndTheNoReviveOneSkipsRevivedLevels) {
    PlayerPrefs::SetString("current_missions", "1_1_4_30;2_3_4_20;3_4_5_25");
    Build(10);
    auto* levels = Slot(0);
    auto* noRevive = Slot(1);
    auto* humans = Slot(2);
    for (LevelType other : {LevelType::Bonus, LevelType::Challenge}) LevelManager::OnLevelCompleted.Raise(other);
    EXPECT_FLOAT_EQ(levels->Progress(), 0.f);
    EXPECT_FLOAT_EQ(noRevive->Progress(), 0.f);

    DeadScreen::OnReborn.Raise();
    LevelManager::OnLevelCompleted.Raise(LevelType::Game);
    EXPECT_FLOAT_EQ(levels->Progress(), 0.25f);
    EXPECT_FLOAT_EQ(noRevive->Progress(), 0.f) << "a revived level does not count";

    // Creating a level starts a new attempt without a revive, so this completion counts for both
    // missions.
    LevelManager::OnLevelCreated.Raise({});
    LevelManager::OnLevelCompleted.Raise(LevelType::Game);
    EXPECT_FLOAT_EQ(levels->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(noRevive->Progress(), 0.25f);

    Ragdoll::OnRagdollEnablePublic.Raise();
    // A goal scored must not count as a human knocked down, so the progress stays at one of five.
    FootballGoal::OnAnnouncerGoal.Raise();
    EXPECT_FLOAT_EQ(humans->Progress(), 0.2f);
}

// Slots hold kinds 1, 2 and 4, which leaves 3 and 5 for the replacement. The claimed kind is
// excluded as well, so a player never gets the same kind twice in a row in a slot.
TEST_F(MissionsTest, ClaimedMissionIsReplacedByAKindNoneOfTheThreeHad) {
    std::set<MissionType> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("current_missions", "1_1_4_30;2_2_100_20;3_4_5_25");
        PlayerPrefs::SetFloat("1_mission_progress", 1.f);
        PlayerPrefs::SetFloat("2_mission_progress", 0.4f);
        Build(10);
        // Seeded just before the claim, so each round draws its replacement from a different
        // random state. Twelve rounds are enough to see both free kinds.
        engine::Random::InitState(seed);
        missions->CompleteMission(Slot(1));
        const MissionType fresh = Slot(1)->GetMissionType();
        EXPECT_TRUE(fresh == MissionType::CompleteLevelWithFirstTime || fresh == MissionType::ScoreNGoals);
        seen.insert(fresh);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("1_mission_progress", -1.f), 0.f);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("2_mission_progress"), 0.4f) << "other slots keep their progress";
        EXPECT_EQ(PlayerPrefs::GetInt("completed_missions_count", 0), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("completed_missions_for_roadmap_count", 0), 1);
        const std::string saved = PlayerPrefs::GetString("current_missions");
        // The nine characters are the whole first entry with its separator, which a claim in the
        // second slot must leave alone.
        EXPECT_EQ(saved.substr(0, 9), "1_1_4_30;");
        EXPECT_NE(saved.find("2_" + std::to_string(int(fresh)) + "_"), std::string::npos) << saved;
        DestroyScene();
        Frame();
    }
    EXPECT_EQ(seen.size(), 2u) << "both free kinds come up";
}

// The replacement is of kind 3 or 5 and counts no coins. Any progress in the slot after the
// payment could only have been written by the claimed mission.
TEST_F(MissionsTest, ClaimedMissionCountsNothingIntoItsSuccessorsSlot) {
    PlayerPrefs::SetString("current_missions", "1_2_100_30;2_1_4_20;3_4_5_25");
    PlayerPrefs::SetFloat("0_mission_progress", 1.f);
    Build(10);
    BaseMission* claimed = Slot(0);
    missions->CompleteMission(claimed);
    // Compares addresses only, which is enough to show that the slot holds another object.
    ASSERT_NE(Slot(0), claimed);
    // Coins paid in the same frame, while the claimed coin mission's object still exists.
    statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(50);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("0_mission_progress", -1.f), 0.f);
}

// Works on the settings alone, without a scene. Two of 4 missions give 0.5, and 9 of 4 is past the
// end of the curve and stays at 1.
TEST_F(MissionsTest, DifficultyFollowsTheCurveOverCompletedMissions) {
    settings->maxCompletedMissionsForCurve = 0;
    EXPECT_FLOAT_EQ(settings->Complexity(50), 0.f) << "a zero divisor reads the curve at 0";
    settings->maxCompletedMissionsForCurve = 4;
    EXPECT_FLOAT_EQ(settings->Complexity(2), 0.5f);
    EXPECT_FLOAT_EQ(settings->Complexity(9), 1.f);

    MissionSettings s;
    s.minValue = 2;
    s.maxValue = 10;
    s.range = 3;
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(s.GetValue(0.f));
    // The spread around 2 runs from -1 to 5, but goals below 1 are raised to 1, since a goal must
    // be at least one. With 300 draws every possible value turns up.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
    drawn.clear();
    for (int i = 0; i < 300; ++i) drawn.insert(s.GetValue(1.f));
    // At full difficulty the centre is 10, and the spread may go past maxValue up to 13.
    EXPECT_EQ(drawn, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));

    s.range = -5;  // an inverted spread
    engine::ScopedLogCapture log;
    // The lower end, 2 less -5, is returned and the error is logged, so a bad setting still yields
    // a goal.
    EXPECT_EQ(s.GetValue(0.f), 7);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "range"));
}

// The end date is inclusive, so the event still runs on its last day. The player owns only the
// default skins, which leaves the zombie skin locked and fit to be the prize.
TEST_F(MissionsTest, SpecialEventGiftIsTheLockedEventSkinWhileTheEventRuns) {
    // The fixture's calendar reads 2024-03-14 17:00 local.
    Build(10);
    missions->enableSpecialPrize = true;
    missions->goodTypeForSpecialPrize = Shop::ZestoShop::ZestoShopGoods::GoodType::Zombie;
    missions->beginCustomDateForSpecialPrize = {2024, 3, 1};
    missions->endCustomDateForSpecialPrize = {2024, 3, 14};
    // Build has already run the hook once with the old dates, so it is called again by hand.
    missions->Awake();  // dates are read at creation
    EXPECT_TRUE(missions->IsSpecialEventAvailable());
    auto reward = missions->GetMissionRewardInfo();
    ASSERT_FALSE(reward.isGift);
    ASSERT_TRUE(reward.item);
    EXPECT_EQ(reward.item->InventoryId(), "zombie_id");
    ASSERT_TRUE(reward.endDateTime);

    bool hid = false;
    missions->ShowPrize([&] { hid = true; });
    EXPECT_EQ(popups->LastType(), PopupType::BuyHuman);
    // The cast throws if the popup was opened with another kind of info, which also fails the
    // test.
    EXPECT_EQ(std::any_cast<BuyHumanPopupInfo>(popups->LastInfo()).forcedShopItem->InventoryId(), "zombie_id");

    // Local time decides: 17:00 plus 7 hours is midnight, while it is still 22:00 of the last day
    // in UTC.
    wallClock->Advance(std::chrono::hours(7));  // 00:00 of the day after the end
    EXPECT_FALSE(missions->IsSpecialEventAvailable());
    EXPECT_TRUE(missions->GetMissionRewardInfo().isGift);
    // After the event the same call opens the ordinary prize popup, and an empty callback is
    // accepted.
    missions->ShowPrize({});
    EXPECT_EQ(popups->LastType(), PopupType::Prize);
}

TEST_F(MissionsTest, ShippedSettingsAndTemplatesLoadCleanly) {
    // Forces the shipped data to be loaded again while the log is captured, since cached resources
    // would bring up no warnings.
    engine::Resources::UnloadAll();
    engine::ScopedLogCapture log;
    auto* shipped = MissionsSettings::LoadDefault();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->missionsInfos.size(), 5u);
    // A manager outside any scene, used only to read the template references it has by default.
    MissionManager defaults;
    std::set<MissionType> kinds;
    for (auto& ref : defaults.baseMissionsPrefabs) {
        const auto* prototype = ref.Get();
        ASSERT_NE(prototype, nullptr) << ref.Path();
        // The lookup by base class finds whichever mission class the template carries. Five
        // distinct kinds at the end mean that no template repeats another's kind.
        kinds.insert(prototype->GetComponent<BaseMission>()->GetMissionType());
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    engine::Resources::UnloadAll();
}

}  // namespace
