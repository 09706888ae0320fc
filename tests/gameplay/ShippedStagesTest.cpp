/*
 * Checks the shipped generator template and the stages its tables name, mostly by reading the
 * loaded templates without creating them in a scene. Tables() hands out the generator's authored
 * data, and StoredPaths() flattens its stage lists into one map that several tests walk. From
 * there the tests cover single stages, the pools of each location, the variety of objects and
 * layouts, the challenge order and the generation rules. The last test instantiates the generator
 * and builds fifty levels in a row. Types must be registered before a template is loaded, which
 * the fixture's constructor sees to.
 */
#include "engine/anim/AnimTypes.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game_data/GameDataTypes.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/Generator.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "game_data/rewards/ChallengeReward.h"
#include "gameplay/BreakingObstacle.h"
#include "gameplay/Car.h"
#include "gameplay/AimShootChallenge.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/UsualSequenceChallenge.h"
#include "gameplay/ChristmasTree.h"
#include "gameplay/CircularMovement.h"
#include "gameplay/CollisionEffect.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/Hydrant.h"
#include "gameplay/MovingFootballGoal.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/PhysicsPart.h"
#include "gameplay/RagdollObstacle.h"
#include "gameplay/SnowMan.h"
#include "gameplay/TargetCircle.h"

#include <cmath>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gameplaytest {
namespace {

// Used both ways: Tables() reads it as a template, and the building test instantiates it.
constexpr const char* kGeneratorTemplate = "Gameplay/Generator";

// The generator and the stages as they ship.
class ShippedStagesTest : public GameplayScene {
protected:
    // Starts each test from the same state: types registered first, then cached resources and
    // stored preferences dropped, so nothing saved by an earlier test steers the generator.
    ShippedStagesTest() {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::anim::RegisterAnimTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::Resources::UnloadAll();
        engine::PlayerPrefs::DeleteAll();
        // A fixed seed makes the random choices repeat, so a failing level in the fifty-level test
        // fails again on the next run.
        engine::Random::InitState(11);
    }
    // Drops work still queued for the main thread, which could otherwise run in a later test, and
    // the preferences this test wrote.
    ~ShippedStagesTest() override {
        engine::MainThread::Clear();
        engine::PlayerPrefs::DeleteAll();
    }

    // Returns a reference into the loaded template, so it must not outlive the loaded resources. A
    // failed load is recorded with EXPECT, because ASSERT cannot be used in a function that
    // returns a value, and the static empty generator gives callers something valid to refer to.
    // Their own checks for non-empty tables then stop them.
    const Generator& Tables() {
        const engine::GameObject* prototype = engine::Resources::LoadTemplate(kGeneratorTemplate);
        EXPECT_NE(prototype, nullptr);
        static Generator empty;
        if (!prototype) return empty;
        const Generator* generator = prototype->GetComponent<Generator>();
        EXPECT_NE(generator, nullptr);
        return generator ? *generator : empty;
    }

    // Every stored path the tables name, with where it is listed.
    static std::map<std::string, std::string> StoredPaths(const Generator& g) {
        // Keyed by path, so a stage listed several times is tested once. emplace keeps the first
        // entry: a path in both prefabPaths and easyLevelsPaths is reported under prefabPaths.
        std::map<std::string, std::string> out;
        auto addLists = [&](const std::vector<StagesPathsByType>& lists, const std::string& where) {
            for (const auto& byType : lists) {
                for (const auto& path : byType.paths) out.emplace(path, where);
            }
        };
        addLists(g.prefabPaths, "prefabPaths");
        addLists(g.easyLevelsPaths, "easyLevelsPaths");
        addLists(g.mediumLevelsPaths, "mediumLevelsPaths");
        addLists(g.hardLevelsPaths, "hardLevelsPaths");
        addLists(g.bonusStagesPaths, "bonusStagesPaths");
        for (const auto& level : g.pregeneratedStages) {
            for (const auto& path : level.levelPaths) out.emplace(path, "pregeneratedStages");
        }
        for (const auto& level : g.specialEventPregeneratedStages) {
            for (const auto& path : level.levelPaths) out.emplace(path, "specialEventPregeneratedStages");
        }
        for (const auto& level : g.challengeStages) {
            for (const auto& path : level.paths) out.emplace(path, "challengeStages");
        }
        return out;
    }
};

// Failures name the list a path came from as well as the path, since the entry to correct is in
// the generator's table.
TEST_F(ShippedStagesTest, EveryStoredPathLoadsAStageWithItsGroundAndGoals) {
    const Generator& g = Tables();
    const auto paths = StoredPaths(g);
    ASSERT_FALSE(paths.empty());
    for (const auto& [path, where] : paths) {
        // One capture for each path, so a warning is charged to the stage that logged it.
        engine::ScopedLogCapture log;
        const auto resource = Generator::ResourcePathOf(path);
        ASSERT_TRUE(resource.has_value()) << path << " in " << where;
        const engine::GameObject* prototype = engine::Resources::LoadTemplate(*resource);
        ASSERT_NE(prototype, nullptr) << path << " in " << where;
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u) << path << " in " << where << " logs while loading";
        const Stage* stage = prototype->GetComponent<Stage>();
        ASSERT_NE(stage, nullptr) << path << " in " << where;
        EXPECT_NE(stage->planeMesh.Get(), nullptr) << path;
        EXPECT_NE(stage->ballPositionTransform.Get(), nullptr) << path;
        EXPECT_FALSE(stage->planeMat.Empty()) << path;
        // At least one goal, and no empty slot among them: a list with one good and one null
        // reference still fails on the next line.
        EXPECT_GE(stage->footballGoals.size(), 1u) << path;
        for (const auto& goal : stage->footballGoals) EXPECT_NE(goal.Get(), nullptr) << path;
    }
}

TEST_F(ShippedStagesTest, EveryLocationHasFullPoolsABonusStageAndAnEndPiece) {
    const Generator& g = Tables();
    // One row for each table to check. A complexity of None means the stages' own complexity and
    // their location lookup are not compared, as for the bonus stages.
    struct Pool {
        const std::vector<StagesPathsByType>* lists;
        StageComplexityType complexity;
        size_t atLeast;
    };
    const std::vector<Pool> pools = {
        {&g.easyLevelsPaths, StageComplexityType::Easy, 6},
        {&g.mediumLevelsPaths, StageComplexityType::Medium, 6},
        {&g.hardLevelsPaths, StageComplexityType::Hard, 6},
        {&g.bonusStagesPaths, StageComplexityType::None, 1},
    };
    // Counts through the enum's values from 0 up to Moon, so a location added after Moon would not
    // be looked at until this bound is moved.
    for (int t = 0; t <= static_cast<int>(StageType::Moon); ++t) {
        const auto type = static_cast<StageType>(t);
        for (const auto& pool : pools) {
            const StagesPathsByType* entry = nullptr;
            for (const auto& byType : *pool.lists) {
                // No break here, so if a location is listed twice in one table the later entry is
                // the one checked.
                if (byType.type == type) entry = &byType;
            }
            ASSERT_NE(entry, nullptr) << "location " << t;
            EXPECT_GE(entry->paths.size(), pool.atLeast) << "location " << t;
            for (const auto& path : entry->paths) {
                const auto* prototype = engine::Resources::LoadTemplate(Generator::ResourcePathOf(path).value_or(""));
                ASSERT_NE(prototype, nullptr) << path;
                const Stage* stage = prototype->GetComponent<Stage>();
                ASSERT_NE(stage, nullptr) << path;
                EXPECT_EQ(stage->Type(), type) << path;
                if (pool.complexity != StageComplexityType::None) {
                    EXPECT_EQ(stage->StageComplexityType(), pool.complexity) << path;
                    // A normal stage is listed under its location, so replays can find it.
                    EXPECT_EQ(g.StageTypeByPath(path), type) << path;
                }
            }
        }
        bool hasEnd = false;
        for (const auto& end : g.lastStagesBytType) {
            // End pieces meant for special events do not count, so a location that has only those
            // still fails below.
            if (end.type != type || end.isForSpecialEventStage) continue;
            hasEnd = true;
            EXPECT_NE(end.lastGameObject.Get(), nullptr) << "location " << t;
        }
        EXPECT_TRUE(hasEnd) << "location " << t;
    }
    EXPECT_NE(g.fieldTribunePrefab.Get(), nullptr);
    EXPECT_NE(g.lastFieldTribunePrefab.Get(), nullptr);
}

// Collects what all stages hold together and compares at the end, so it does not matter which
// stage contributes a component or an obstacle kind.
TEST_F(ShippedStagesTest, EveryLevelObjectComponentAndEveryObstacleKindStandsInSomeShippedStage) {
    const Generator& g = Tables();
    using Finder = std::function<bool(const engine::GameObject&)>;
    // Makes a search function for one component type. The argument is a null pointer that is never
    // followed; only its type is used, so that unrelated types can share one table.
    const auto has = [](auto* typeTag) -> Finder {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        return [](const engine::GameObject& stage) { return !stage.GetComponentsInChildren<T>(true).empty(); };
    };
    const std::vector<std::pair<const char*, Finder>> components = {
        {"MovingFootballGoal", has(static_cast<MovingFootballGoal*>(nullptr))},
        {"BreakingObstacle", has(static_cast<BreakingObstacle*>(nullptr))},
        {"SnowMan", has(static_cast<SnowMan*>(nullptr))},
        {"ChristmasTree", has(static_cast<ChristmasTree*>(nullptr))},
        {"PhysicsPart", has(static_cast<PhysicsPart*>(nullptr))},
        {"CircularMovement", has(static_cast<CircularMovement*>(nullptr))},
        {"MovingObstacle", has(static_cast<MovingObstacle*>(nullptr))},
        {"Car", has(static_cast<Car*>(nullptr))},
        {"Hydrant", has(static_cast<Hydrant*>(nullptr))},
        {"CollisionEffect", has(static_cast<CollisionEffect*>(nullptr))},
        {"CollisionObstracle", has(static_cast<CollisionObstracle*>(nullptr))},
        {"TargetCircle", has(static_cast<TargetCircle*>(nullptr))},
        {"RagdollObstacle", has(static_cast<RagdollObstacle*>(nullptr))},
    };
    std::set<std::string> found;
    std::set<int> kinds;
    for (const auto& [path, where] : StoredPaths(g)) {
        const auto* prototype = engine::Resources::LoadTemplate(Generator::ResourcePathOf(path).value_or(""));
        ASSERT_NE(prototype, nullptr) << path;
        for (const auto& [name, finder] : components)
            if (finder(*prototype)) found.insert(name);
        // Kinds are kept as integers because the check below counts through the name table by
        // index.
        for (const auto* tag : prototype->GetComponentsInChildren<CollisionObstracle>(true)) kinds.insert(static_cast<int>(tag->obstracleType));
    }
    for (const auto& [name, finder] : components) EXPECT_TRUE(found.count(name)) << name << " stands in no shipped stage";
    // Takes the position in the name table as the enum's value, so the two must stay in the same
    // order.
    for (size_t kind = 0; kind < kObstracleTypeNames.size(); ++kind)
        EXPECT_TRUE(kinds.count(static_cast<int>(kind))) << "no shipped stage holds an obstacle of kind " << kObstracleTypeNames[kind];
}

// What a player sees of a stage's layout: every placed thing (goal, human, obstacle, coin,
// target) by kind and position to a quarter metre, leaving out materials. A stage and its mirror
// image count as one layout.
using Layout = std::vector<std::tuple<std::string, int, int>>;
Layout LayoutOf(const engine::GameObject& stage, bool mirrored) {
    Layout layout;
    for (const engine::Transform* child : stage.GetTransform().Children()) {
        // The trailing digits go, so "Human1" and "Human2" count as the same kind and renumbering
        // does not make a layout new.
        std::string kind = child->GetGameObject().Name();
        while (!kind.empty() && std::isdigit(static_cast<unsigned char>(kind.back()))) kind.pop_back();
        if (kind == "Floor" || kind == "BallPosition") continue;
        const glm::vec3 p = child->LocalPosition();
        layout.emplace_back(kind, static_cast<int>(std::lround((mirrored ? -p.x : p.x) * 4.f)), static_cast<int>(std::lround(p.z * 4.f)));
    }
    // Sorted, so two stages with the same things listed in a different child order compare equal.
    std::sort(layout.begin(), layout.end());
    return layout;
}

TEST_F(ShippedStagesTest, NoTwoShippedStagesShareALayoutNorMirrorOne) {
    const Generator& g = Tables();
    // Holds two entries for a stage, its own layout and its mirror image, each with the path that
    // brought it in first.
    std::map<Layout, std::string> seen;
    for (const auto& [path, where] : StoredPaths(g)) {
        const auto* prototype = engine::Resources::LoadTemplate(Generator::ResourcePathOf(path).value_or(""));
        ASSERT_NE(prototype, nullptr) << path;
        // If B mirrors A, B's own layout is already there as A's mirrored one, so the first round
        // reports it, and the second finds A's own layout. A stage that is symmetrical meets only
        // itself in the second round, which the path comparison lets through.
        for (bool mirrored : {false, true}) {
            const auto [it, added] = seen.emplace(LayoutOf(*prototype, mirrored), path);
            if (!mirrored) EXPECT_TRUE(added || it->second == path) << path << " has the layout of " << it->second;
            else if (!added && it->second != path) ADD_FAILURE() << path << " mirrors the layout of " << it->second;
        }
    }
}

TEST_F(ShippedStagesTest, OneChallengeLevelPerRewardRowWithTheKindsMixed) {
    const Generator& g = Tables();
    const auto* rewards = engine::Resources::Load<ChallengeReward>("Rewards/ChallengeReward");
    ASSERT_NE(rewards, nullptr);
    // Levels and reward rows must match in number, so that neither a level without a reward nor a
    // reward without a level is left.
    ASSERT_EQ(g.challengeStages.size(), rewards->challengeRewardInfos.size());
    std::vector<ChallengeType> kinds;
    for (const auto& level : g.challengeStages) {
        ASSERT_FALSE(level.paths.empty());
        // Only the first path of a level decides its kind; further paths are not looked at here.
        const auto* prototype = engine::Resources::LoadTemplate(Generator::ResourcePathOf(level.paths.front()).value_or(""));
        ASSERT_NE(prototype, nullptr) << level.paths.front();
        const auto* stage = prototype->GetComponent<ChallengeStage>();
        ASSERT_NE(stage, nullptr) << level.paths.front() << " is no challenge stage";
        // The kind is read from the component's class, first match wins. A challenge stage of
        // another class counts as None, which is also held to the rule on repeats.
        kinds.push_back(dynamic_cast<const UsualSequenceChallenge*>(stage)  ? ChallengeType::UsualSequence
                        : dynamic_cast<const HumanShootChallenge*>(stage) ? ChallengeType::HumanShoot
                        : dynamic_cast<const AimShootChallenge*>(stage)   ? ChallengeType::AimShoot
                                                                          : ChallengeType::None);
    }
    // The first three levels show each kind once, and no kind comes three times running.
    EXPECT_EQ(std::set<ChallengeType>(kinds.begin(), kinds.begin() + 3).size(), 3u);
    // Starts at 2 because it looks two entries back. The message counts from 1: three equal kinds
    // at indexes 1 to 3 are found at i = 3 and reported as challenges 2 to 4.
    for (size_t i = 2; i < kinds.size(); ++i)
        EXPECT_FALSE(kinds[i] == kinds[i - 1] && kinds[i] == kinds[i - 2]) << "challenges " << i - 1 << " to " << i + 1;
}

TEST_F(ShippedStagesTest, TheRulesCoverEveryLevelWithAUsableSchedule) {
    const Generator& g = Tables();
    ASSERT_FALSE(g.generationLevelInfos.empty());
    ASSERT_FALSE(g.pregeneratedStages.empty());
    // Levels count from 0, so the number of pregenerated levels is itself the first level past
    // them, and it must fall under the first rule.
    EXPECT_EQ(g.GetGenerateListNumber(static_cast<int>(g.pregeneratedStages.size())), 0);
    for (const auto& rule : g.generationLevelInfos) {
        // A location has to last for at least one level.
        EXPECT_GE(rule.changeTypeLevelsCount, 1);
        EXPECT_FALSE(rule.stagesTypes.empty());
        EXPECT_FALSE(rule.generationLevelInfos.empty());
        for (const auto& stage : rule.generationLevelInfos) {
            // Single weights may be zero, for example 0, 0 and 5 for hard stages only; all three
            // at zero would leave nothing to choose.
            EXPECT_GT(stage.easyStageWeight + stage.mediumStageWeight + stage.hardStageWeight, 0);
        }
    }
    // Level 0 is the Field's first stage.
    const auto& first = g.pregeneratedStages.front().levelPaths;
    // front() on an empty list is undefined, so this has to stop the test.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(g.StageTypeByPath(first.front()), StageType::Field);
    EXPECT_FALSE(g.specialEventPregeneratedStages.empty());
}

// Plays through the schedule without a player: build a level, check where its stages stand, report
// it as completed, and go on to the next.
TEST_F(ShippedStagesTest, TheShippedGeneratorBuildsTheFirstFiftyLevelsAlongZ) {
    auto* manager = scene->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    manager->gameKeyPrefab.SetPath("Collectibles/GameKey");
    manager->content.SetPath("Content/Conten");
    engine::GameObject* object = engine::Instantiate(kGeneratorTemplate);
    ASSERT_NE(object, nullptr);
    Generator* generator = object->GetComponent<Generator>();
    ASSERT_NE(generator, nullptr);
    std::set<StageType> locations;
    int bonusLevels = 0;
    // Differs from built: a bonus level uses up a round but not a level number. With 3 bonus
    // levels in the 50 rounds, the last number reached is 47.
    int level = 0;
    for (int built = 0; built < 50; ++built) {
        engine::ScopedLogCapture log;
        generator->ResetGenerator();
        LevelType type{};
        const std::vector<Stage*> stages = generator->GenerateAndInstantiateLevel(level, type);
        ASSERT_FALSE(stages.empty()) << "level " << level;
        // Only errors count here; a warning while building does not fail the test.
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << "level " << level;
        float z = 0.f;
        for (Stage* stage : stages) {
            // Each stage must begin where the one before it ends. With sizes of 20 and 30 the
            // stages stand at 0 and 20, and a third one at 50. The sum starts again at 0 for every
            // level.
            EXPECT_FLOAT_EQ(stage->GetTransform().Position().z, z) << "level " << level;
            z += stage->ZSize();
            locations.insert(stage->Type());
        }
        EXPECT_NE(generator->LastStageGameObject(), nullptr) << "level " << level;
        // Nobody finishes the level here, so the completion event is raised by hand, with the type
        // the generator has just reported.
        LevelManager::OnLevelCompleted.Raise(type);
        if (type == LevelType::Bonus) ++bonusLevels;
        else ++level;
        Frame();
    }
    EXPECT_EQ(locations.size(), 6u);  // the schedule reaches every location
    EXPECT_GE(bonusLevels, 3);
}

}  // namespace
}  // namespace gameplaytest
