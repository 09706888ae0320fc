/*
 * Drives Generator through building, replaying, resetting and mapping levels over tiny stage
 * templates in a temporary content folder. The fixture's constructor writes the templates and
 * collects their stored paths, and MakeGenerator copies those lists into a new component, lets a
 * test edit it and then activates it. Build resets the generator and generates one level; Complete
 * raises the event that moves progress on. PlayerPrefs is the state shared between generators:
 * stage paths, the last location and key data are saved there, so tests preset them or swap the
 * generator to imitate a restart. The fixture wipes them before and after each test.
 */
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTypes.h"
#include "gameplay/Generator.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "support/TempContentRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gameplaytest {
namespace {

// Path lists and saved keys hold stages in this long form, while content is written and loaded by
// the bare resource name. "Stages/Field/Easy_01" becomes
// "Assets/Resources/Stages/Field/Easy_01.prefab".
std::string Stored(const std::string& resource) { return "Assets/Resources/" + resource + ".prefab"; }

// A stage of one location and difficulty, with a floor of the given depth and one goal.
std::string StageTemplate(StageType type, StageComplexityType complexity, float depth, bool special = false) {
    // Single braces take the arguments in order: location, difficulty, special flag, floor centre,
    // floor depth. Doubled braces come out as plain JSON braces. The centre at depth / 2 - 5 keeps
    // the near edge at z -5 for every depth: 40 gives centre 15 and a floor from -5 to 35. The "#"
    // references use the children's names, so both must change together.
    return fmt::format(R"({{
  "name": "TestStage",
  "components": [{{"type": "Stage", "fields": {{
    "planeRenderer": "#Floor", "planeMesh": "#Floor", "planeMat": "Materials/Grass",
    "ballPositionTransform": "#Ball", "footballGoals": ["#Goal"],
    "stageType": {}, "stageComplexityType": {}, "isForSpecialEventStage": {}}}}}],
  "children": [
    {{"name": "Floor", "position": [0, 0, {}], "components": [
      {{"type": "MeshFilter", "fields": {{"mesh": {{"kind": "Plane", "size": [20, 1, {}]}}}}}},
      {{"type": "MeshRenderer", "fields": {{"materials": ["Materials/Grass"]}}}}]}},
    {{"name": "Ball"}},
    {{"name": "Goal", "position": [0, 0, 10], "components": [{{"type": "FootballGoal", "fields": {{"keyTransform": "#Goal/Key"}}}}],
     "children": [{{"name": "Key", "position": [0, 3, 0]}}]}}
  ]
}})",
                       static_cast<int>(type), static_cast<int>(complexity), special ? "true" : "false", depth / 2 - 5,
                       depth);
}

// A generator over small stage templates of the Field and Forest locations:
// four per pool and location, a bonus stage per location, and a few pregenerated levels.
class GeneratorTest : public GameplayScene {
protected:
    GeneratorTest() {
        // The templates name mesh components, so the render types are registered before any
        // template is instantiated; the base fixture makes only the gameplay call.
        engine::RegisterRenderTypes();
        // Saved stages, locations and keys steer what a generator builds, so leftovers would
        // change the outcome of a test.
        engine::PlayerPrefs::DeleteAll();
        // A fixed seed makes the random stage draws repeat from run to run.
        engine::Random::InitState(7);
        content.Write("Resources/Materials/Grass.asset", R"({"type": "Material", "fields": {"color": [0, 1, 0, 1]}})");
        // Field is handled first, so index 0 of every list is Field and index 1 is Forest. Tests
        // that edit easyLevelsPaths[0] or bonusStagesPaths[0] rely on this order.
        for (StageType type : {StageType::Field, StageType::Forest}) {
            const std::string location = type == StageType::Field ? "Field" : "Forest";
            StagesPathsByType all{type, {}};
            // Each tuple carries a pointer to the member list its pool belongs in, so one loop
            // body fills all three difficulties.
            for (auto [complexity, name, pools] :
                 {std::tuple{StageComplexityType::Easy, "Easy", &easy}, std::tuple{StageComplexityType::Medium, "Medium", &medium},
                  std::tuple{StageComplexityType::Hard, "Hard", &hard}}) {
                StagesPathsByType pool{type, {}};
                for (int i = 1; i <= 4; ++i) {
                    const std::string resource = fmt::format("Stages/{}/{}_0{}", location, name, i);
                    content.Write("Resources/" + resource + ".prefab", StageTemplate(type, complexity, 40.f));
                    pool.paths.push_back(Stored(resource));
                    // A path goes both into the pool of its difficulty and into the location's
                    // full list, which ends up with 3 x 4 = 12 entries.
                    all.paths.push_back(Stored(resource));
                }
                pools->push_back(pool);
            }
            prefabPaths.push_back(all);
            const std::string bonus = fmt::format("Stages/{}/Bonus", location);
            content.Write("Resources/" + bonus + ".prefab", StageTemplate(type, StageComplexityType::Easy, 30.f));
            // A bonus stage is listed here and nowhere else, so its path alone tells a test that a
            // bonus level was built.
            bonusPaths.push_back({type, {Stored(bonus)}});
        }
        content.Write("Resources/Collectibles/GameKey.prefab", R"({"name": "GameKey", "components": [{"type": "GameKey"}]})");
        // Stages put the level manager's key template on their goal.
        auto* manager = scene->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
        manager->gameKeyPrefab.SetPath("Collectibles/GameKey");
        content.Write("Resources/Stages/Special/Special_01.prefab",
                      StageTemplate(StageType::Field, StageComplexityType::Easy, 40.f, true));
    }
    ~GeneratorTest() override {
        // This body runs before the base class destroys its engine and scene, so the main-thread
        // queue is cleared while they still exist.
        engine::MainThread::Clear();
        engine::PlayerPrefs::DeleteAll();
    }

    // Two pregenerated levels on the Field, then levels of three stages that change location
    // every two levels between Field and Forest.
    Generator* MakeGenerator(const std::function<void(Generator&)>& edit = {}) {
        auto& object = *scene->CreateGameObject("Generator");
        // The object stays inactive until its fields and the test's edits are in place, so
        // whatever the component does on activation works with the finished setup.
        object.SetActive(false);
        auto* generator = object.AddComponent<Generator>();
        generator->prefabPaths = prefabPaths;
        generator->easyLevelsPaths = easy;
        generator->mediumLevelsPaths = medium;
        generator->hardLevelsPaths = hard;
        generator->bonusStagesPaths = bonusPaths;
        generator->pregeneratedStages = {
            {0, {Stored("Stages/Field/Easy_01")}},
            {1, {Stored("Stages/Field/Easy_02"), Stored("Stages/Field/Medium_01")}},
        };
        Generator::GenerationLevelInfo rule;
        // The location index is (level - 2) / 2 modulo 2: levels 2 and 3 give Field, 4 and 5
        // Forest, 6 and 7 Field again. Many expectations below rest on these numbers.
        rule.fromNumber = 2;
        rule.toNumber = 1000;
        rule.changeTypeLevelsCount = 2;
        rule.stagesTypes = {StageType::Field, StageType::Forest};
        // One entry per stage, weighted in the order easy, medium, hard. A single non-zero weight
        // makes each stage's difficulty certain, so only the choice within its pool is left to
        // chance.
        rule.generationLevelInfos = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        generator->generationLevelInfos = {rule};
        // Higher than any level built here, which keeps keys out of a test unless it lowers the
        // limit.
        generator->minLevelNumberForKeys = 1000;
        if (edit) edit(*generator);
        object.SetActive(true);
        return generator;
    }

    struct Built {
        std::vector<std::string> paths;
        LevelType type = LevelType::None;
    };
    Built Build(Generator& generator, int levelNumber) {
        // Clears the built stages but not the saved paths, which is why building the same number
        // twice is a replay.
        generator.ResetGenerator();
        Built built;
        // The type is an output: the generator decides between a normal and a bonus level, and the
        // caller learns it here.
        generator.GenerateAndInstantiateLevel(levelNumber, built.type);
        // Copied into the result, so it can still be compared after later builds have replaced the
        // level.
        built.paths = generator.StagePaths();
        return built;
    }
    // Plays a level to its end: a completed level of its type.
    void Complete(LevelType type) { LevelManager::OnLevelCompleted.Raise(type); }

    testsupport::TempContentRoot content;
    std::vector<StagesPathsByType> prefabPaths, easy, medium, hard, bonusPaths;
};

// The prefix is 17 characters and the extension 7, so a stored path needs more than 24 to name
// anything. "Assets/Resources/A.prefab" has 25 and leaves "A"; the one without a name has exactly
// 24 and is refused. The error must be logged for refused paths and for no others.
TEST_F(GeneratorTest, StoredPathsLoseTheirProjectPrefixAndExtension) {
    struct Case {
        std::string stored;
        std::optional<std::string> resource;
    };
    const std::vector<Case> cases = {
        {"Assets/Resources/Stages/Field/Easy_01.prefab", "Stages/Field/Easy_01"},
        {"Assets/Resources/A.prefab", "A"},
        {"Assets/Resources/.prefab", std::nullopt},  // nothing left to load
        {"short", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(Generator::ResourcePathOf(c.stored), c.resource) << c.stored;
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "too short"), !c.resource.has_value()) << c.stored;
    }
}

TEST_F(GeneratorTest, LocationScheduleCyclesEveryFewLevelsFromTheRuleStart) {
    Generator::GenerationLevelInfo info;
    info.fromNumber = 10;
    info.changeTypeLevelsCount = 3;
    info.stagesTypes = {StageType::Beach, StageType::City, StageType::Moon};
    // Worked by (level - 10) / 3 modulo 3: level 13 gives 1, City; 16 gives 2, Moon; 19 gives 3,
    // which wraps to Beach; 28 gives 6, Beach again. Levels before the rule's start, even negative
    // ones, get the first location.
    const std::vector<std::pair<int, StageType>> cases = {
        {0, StageType::Beach},  {10, StageType::Beach}, {12, StageType::Beach}, {13, StageType::City},
        {15, StageType::City},  {16, StageType::Moon},  {19, StageType::Beach}, {28, StageType::Beach},
        {-5, StageType::Beach},
    };
    for (auto [level, expected] : cases) {
        EXPECT_EQ(Generator::GetStageTypeForInfinityLevels(info, level), expected) << level;
    }
}

TEST_F(GeneratorTest, BrokenScheduleDataIsRefusedWithALoggedSafeChoice) {
    Generator::GenerationLevelInfo noLocations;
    noLocations.stagesTypes = {};
    Generator::GenerationLevelInfo zeroLength;
    // Dividing by this length would be a division by zero. With one level per location instead,
    // level 1 lands on City and level 2 wraps round to Beach.
    zeroLength.changeTypeLevelsCount = 0;
    zeroLength.stagesTypes = {StageType::Beach, StageType::City};
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(Generator::GetStageTypeForInfinityLevels(noLocations, 5), StageType::Field);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no locations"));
    }
    {
        engine::ScopedLogCapture log;
        // Treated as one level per location.
        EXPECT_EQ(Generator::GetStageTypeForInfinityLevels(zeroLength, 1), StageType::City);
        EXPECT_EQ(Generator::GetStageTypeForInfinityLevels(zeroLength, 2), StageType::Beach);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "every 0 levels"));
    }
}

TEST_F(GeneratorTest, DifficultyIsDrawnByWeight) {
    struct Case {
        Generator::GenerationStageInfo weights;
        std::set<StageComplexityType> possible;
        bool logsError;
    };
    using C = StageComplexityType;
    // Weights that add up to zero or less leave nothing to draw from; the answer is then Easy,
    // with an error in the log.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {C::Easy}, false},
        {{0, 0, 1}, {C::Hard}, false},  // a weight of 0 is never drawn
        {{0, 0, 5}, {C::Hard}, false},
        {{0, 3, 0}, {C::Medium}, false},
        {{1, 0, 1}, {C::Easy, C::Hard}, false},
        {{2, 2, 2}, {C::Easy, C::Medium, C::Hard}, false},
        {{0, 0, 0}, {C::Easy}, true},
        {{-3, 0, 0}, {C::Easy}, true},
    };
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        std::set<StageComplexityType> seen;
        // Comparing whole sets checks both sides: no excluded difficulty turns up, and each
        // possible one does. The rarest here has a chance of 1 in 3 per draw, so 300 draws missing
        // it is practically impossible.
        for (int i = 0; i < 300; ++i) seen.insert(c.weights.GetLevelTypeByWeight());
        EXPECT_EQ(seen, c.possible) << c.weights.easyStageWeight << c.weights.mediumStageWeight << c.weights.hardStageWeight;
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "weight"), c.logsError);
    }
}

TEST_F(GeneratorTest, RuleLookupTakesTheFirstRangeHoldingTheLevelElseTheLast) {
    Generator* generator = MakeGenerator([](Generator& g) {
        g.generationLevelInfos.resize(3);
        g.generationLevelInfos[0].fromNumber = 0, g.generationLevelInfos[0].toNumber = 10;
        g.generationLevelInfos[1].fromNumber = 5, g.generationLevelInfos[1].toNumber = 20;
        g.generationLevelInfos[2].fromNumber = 20, g.generationLevelInfos[2].toNumber = 30;
    });
    // The ranges overlap on purpose. Level 7 fits the first two and takes the first; level 10 goes
    // to the second, so the upper end of a range is not part of it. Level -1 fits none and takes
    // the last.
    for (auto [level, index] : std::vector<std::pair<int, int>>{{0, 0}, {7, 0}, {10, 1}, {19, 1}, {25, 2}, {30, 2}, {-1, 2}}) {
        EXPECT_EQ(generator->GetGenerateListNumber(level), index) << level;
    }
}

TEST_F(GeneratorTest, PregeneratedLevelsComeFirstAndLaterLevelsFollowTheRule) {
    Generator* generator = MakeGenerator();
    const Built first = Build(*generator, 0);
    EXPECT_EQ(first.type, LevelType::Game);
    EXPECT_EQ(first.paths, std::vector<std::string>{Stored("Stages/Field/Easy_01")});
    const Built second = Build(*generator, 1);
    EXPECT_EQ(second.paths, (std::vector<std::string>{Stored("Stages/Field/Easy_02"), Stored("Stages/Field/Medium_01")}));

    // Level 2: three stages drawn as easy, medium, hard of the Field.
    const Built drawn = Build(*generator, 2);
    // Which of the four stages in a pool is drawn depends on chance, so only location and
    // difficulty are checked.
    ASSERT_EQ(drawn.paths.size(), 3u);
    EXPECT_NE(drawn.paths[0].find("Stages/Field/Easy_"), std::string::npos);
    EXPECT_NE(drawn.paths[1].find("Stages/Field/Medium_"), std::string::npos);
    EXPECT_NE(drawn.paths[2].find("Stages/Field/Hard_"), std::string::npos);
}

TEST_F(GeneratorTest, StagesLieOneBehindTheOtherAlongZWithOneMergedFloor) {
    Generator* generator = MakeGenerator();
    LevelType type{};
    const std::vector<Stage*> stages = generator->GenerateAndInstantiateLevel(2, type);
    ASSERT_EQ(stages.size(), 3u);
    for (size_t i = 0; i < stages.size(); ++i) {
        // Each stage starts where the one before it ends: with floors 40 deep they stand at z 0,
        // 40 and 80, and the next free position is 120.
        EXPECT_FLOAT_EQ(stages[i]->GetTransform().Position().z, 40.f * static_cast<float>(i));
        EXPECT_EQ(&stages[i]->GetTransform().Parent()->GetGameObject(), &generator->GetGameObject());
        EXPECT_FALSE(stages[i]->planeMesh->GetGameObject().ActiveSelf());  // the merged floor replaces it
    }
    EXPECT_FLOAT_EQ(generator->GeneratePos(), 120.f);
    const auto* floor = generator->GetGameObject().GetComponent<engine::MeshFilter>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetMesh().SubMeshCount(), 4u);  // one per stage and one past the last
    // Four floor pieces of 40 make 160. The first begins at -5, as in the template, so the merged
    // floor ends at 155, one whole piece beyond the third stage.
    const engine::Bounds bounds = floor->GetMesh().GetBounds();
    EXPECT_FLOAT_EQ(bounds.center.z - bounds.extents.z, -5.f);
    EXPECT_FLOAT_EQ(bounds.center.z + bounds.extents.z, 155.f);

    generator->ResetGenerator();
    Frame();
    EXPECT_TRUE(generator->Stages().empty());
    EXPECT_FLOAT_EQ(generator->GeneratePos(), 0.f);
    // The merged floor belongs to the generator's own object, not to a stage, so the pointer
    // outlives the reset and the mesh must be emptied.
    EXPECT_FALSE(floor->GetMesh().HasShape());
}

TEST_F(GeneratorTest, ReplayingAGeneratedLevelGivesTheSameStagesAlsoAfterARestart) {
    Generator* generator = MakeGenerator();
    // The first build draws the stages and saves them under one key per stage; the second must
    // read those keys instead of drawing again.
    const Built played = Build(*generator, 3);
    const Built replayed = Build(*generator, 3);
    EXPECT_EQ(replayed.paths, played.paths);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::PlayerPrefs::GetString(Generator::StagePathKey(3, i)), played.paths[static_cast<size_t>(i)]);

    // A new run of the game: a new generator reads the saved keys.
    engine::Lifecycle::DestroyImmediate(generator->GetGameObject());
    Generator* restarted = MakeGenerator();
    EXPECT_EQ(Build(*restarted, 3).paths, played.paths);

    // The next level saves its stages and drops those of the level before.
    Build(*restarted, 4);
    // Only the latest level's stages are kept, so the saved keys do not pile up as the player
    // advances.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Generator::StagePathKey(3, 0)));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(Generator::StagePathKey(4, 0)));
}

TEST_F(GeneratorTest, ASavedPathNoLongerShippedMakesTheLevelDrawnAnew) {
    // The keys are set before the generator exists, as if an earlier run had saved them. One of
    // the three paths names a stage with no template, and that path must not reach the built
    // level, which still has to hold three stages.
    engine::PlayerPrefs::SetString(Generator::StagePathKey(3, 0), Stored("Stages/Field/Gone"));
    engine::PlayerPrefs::SetString(Generator::StagePathKey(3, 1), Stored("Stages/Field/Medium_01"));
    engine::PlayerPrefs::SetString(Generator::StagePathKey(3, 2), Stored("Stages/Field/Hard_01"));
    Generator* generator = MakeGenerator();
    const Built built = Build(*generator, 3);
    ASSERT_EQ(built.paths.size(), 3u);
    EXPECT_EQ(std::count(built.paths.begin(), built.paths.end(), Stored("Stages/Field/Gone")), 0);
}

TEST_F(GeneratorTest, ALocationChangeBringsABonusLevelOfTheOldLocationFirst) {
    Generator* generator = MakeGenerator();
    // Levels 2 and 3 are on the Field, 4 and 5 in the Forest.
    EXPECT_EQ(Build(*generator, 3).type, LevelType::Game);
    // Completion records the location just played. Without a record of Field, the generator could
    // not tell that level 4 moves away from it.
    Complete(LevelType::Game);
    const Built bonus = Build(*generator, 4);
    EXPECT_EQ(bonus.type, LevelType::Bonus);
    EXPECT_EQ(bonus.paths, std::vector<std::string>{Stored("Stages/Field/Bonus")});
    // The bonus level is built under number 4 without using it up, so the number is asked for
    // twice: first for the bonus stage, then for the real level.
    EXPECT_EQ(generator->NextLevelNumber(), 4);  // the level after a bonus keeps its number
    Complete(LevelType::Bonus);
    // Completing the bonus records the new location, Forest. The second build of level 4 then sees
    // no change of location and gives a normal level; level 5 is in the Forest too and needs no
    // bonus either.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Generator::LAST_COMPLETED_STAGE_TYPE), static_cast<int>(StageType::Forest));

    const Built forest = Build(*generator, 4);
    EXPECT_EQ(forest.type, LevelType::Game);
    ASSERT_EQ(forest.paths.size(), 3u);
    for (const auto& path : forest.paths) EXPECT_NE(path.find("Stages/Forest/"), std::string::npos) << path;
    Complete(LevelType::Game);
    EXPECT_EQ(Build(*generator, 5).type, LevelType::Game);
}

TEST_F(GeneratorTest, ALevelNeverHoldsOneStageTwiceWhileItsPoolHasOthers) {
    // Four easy stages a level from a pool of four: once the pool has been played through at a
    // location every stage may come again, but never twice in one level.
    Generator* generator = MakeGenerator([](Generator& g) {
        // A change every 100 levels keeps levels 2 to 11 on the Field, so all ten draw from the
        // same pool of four easy stages.
        g.generationLevelInfos[0].changeTypeLevelsCount = 100;
        g.generationLevelInfos[0].generationLevelInfos.assign(4, Generator::GenerationStageInfo{1, 0, 0});
    });
    for (int level = 2; level < 12; ++level) {
        const Built built = Build(*generator, level);
        ASSERT_EQ(built.paths.size(), 4u) << "level " << level;
        // Four distinct stages out of a pool of four means that each level uses the whole pool,
        // including the levels after every stage has already been played.
        const std::set<std::string> distinct(built.paths.begin(), built.paths.end());
        EXPECT_EQ(distinct.size(), 4u) << "level " << level << " holds a stage twice";
        Complete(LevelType::Game);
    }
}

TEST_F(GeneratorTest, AnEmptyBonusListLogsAndBuildsANormalLevel) {
    // Index 0 is the Field, the location being left when level 4 moves to the Forest, so this is
    // the list the bonus would come from.
    Generator* generator = MakeGenerator([](Generator& g) { g.bonusStagesPaths[0].paths.clear(); });
    engine::ScopedLogCapture log;
    const Built built = Build(*generator, 4);
    EXPECT_EQ(built.type, LevelType::Game);
    // Three stages are what the rule gives, so the generator went on to level 4 itself instead of
    // stopping at the missing bonus.
    EXPECT_EQ(built.paths.size(), 3u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Count of bonus levels with type Fieldzero"));
}

TEST_F(GeneratorTest, ThePreparedNextLevelLoadsInTheBackgroundAndIsBuiltWhenAskedFor) {
    Generator* generator = MakeGenerator();
    engine::ScopedLogCapture log;
    Build(*generator, 2);
    // Building level 2 already chooses level 3 and starts loading its templates. Both levels are
    // on the Field, so no bonus level comes between them and the log names Field stages.
    EXPECT_EQ(generator->NextLevelNumber(), 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "AsyncLoad: Stages/Field/"));
    Frame();  // the loads complete
    Complete(LevelType::Game);
    const Built next = Build(*generator, 3);
    EXPECT_EQ(next.paths.size(), 3u);
    // Building it saved exactly those stages, so a replay gives them again.
    EXPECT_EQ(Build(*generator, 3).paths, next.paths);
}

TEST_F(GeneratorTest, ANegativeLevelOffsetIsRefusedWithTheFirstPregeneratedLevel) {
    // Completed special levels are subtracted from the level number to find the pregenerated
    // entry: 1 - 5 = -4 is no valid index, so entry 0 is used and the error logged.
    engine::PlayerPrefs::SetInt(Generator::COMPLETED_SPECIAL_LEVELS_COUNT, 5);
    Generator* generator = MakeGenerator();
    engine::ScopedLogCapture log;
    const Built built = Build(*generator, 1);
    EXPECT_EQ(built.paths, std::vector<std::string>{Stored("Stages/Field/Easy_01")});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "negative"));
}

TEST_F(GeneratorTest, CompletedSpecialLevelsShiftThePregeneratedListButNotTheLocation) {
    engine::PlayerPrefs::SetInt(Generator::COMPLETED_SPECIAL_LEVELS_COUNT, 2);
    Generator* generator = MakeGenerator([](Generator& g) {
        // The list grows to four entries, 0 to 3. With two special levels completed, level 4 reads
        // entry 4 - 2 = 2, the first one added here.
        g.pregeneratedStages.push_back({2, {Stored("Stages/Forest/Easy_01")}});
        g.pregeneratedStages.push_back({3, {Stored("Stages/Forest/Easy_02")}});
    });
    // Level 4 takes pregenerated entry 2; it lies past the list, so its location is the rule's
    // (Forest), and the Field being left gives a bonus level first.
    const Built built = Build(*generator, 4);
    EXPECT_EQ(built.type, LevelType::Bonus);
    EXPECT_EQ(generator->NewStageType(), StageType::Forest);
    // As with any change of location, the bonus has to be completed before the same number gives
    // the pregenerated stage.
    Complete(LevelType::Bonus);
    EXPECT_EQ(Build(*generator, 4).paths, std::vector<std::string>{Stored("Stages/Forest/Easy_01")});
}

TEST_F(GeneratorTest, KeyGoesOnALaterLevelAndStaysOnTheSameStageWhenReplayed) {
    Generator* generator = MakeGenerator([](Generator& g) {
        g.minLevelNumberForKeys = 3;
        g.minGamesCountForKey = 2;
    });
    // Gives the index of the first stage holding a key, or -1 for none. It asks for the stages on
    // every call because each Build replaces them.
    auto keyStage = [&]() {
        const auto stages = generator->Stages();
        for (size_t i = 0; i < stages.size(); ++i) {
            if (stages[i]->IsKeyOnStage()) return static_cast<int>(i);
        }
        return -1;
    };
    Build(*generator, 2);
    EXPECT_EQ(keyStage(), -1);  // before the first key level
    Build(*generator, 3);
    const int first = keyStage();
    ASSERT_NE(first, -1);
    // The stage with the key is saved with the level. If it were drawn again each time, five
    // replays over three stages would very likely show a different index.
    for (int replay = 0; replay < 5; ++replay) {
        Build(*generator, 3);
        EXPECT_EQ(keyStage(), first);
    }
    // The event carries no level number, so the generator notes the level it has built, 3, as the
    // one where the key was collected.
    Stage::OnGameKeyCollected.Raise();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Generator::LAST_LEVEL_WITH_COLLECTED_GAME_KEY), 3);
    // The distance is counted from the collected level and must be greater than
    // minGamesCountForKey: 5 - 3 = 2 gives no key, 6 - 3 = 3 does.
    Build(*generator, 5);
    EXPECT_EQ(keyStage(), -1);  // two levels must pass after a collected key
    Build(*generator, 6);
    EXPECT_NE(keyStage(), -1);
}

TEST_F(GeneratorTest, AStaleSavedKeyStageIsRefusedAndDrawnAnew) {
    // The saved level matches the one being built, so its saved stage would be used; but level 3
    // has stages 0 to 2 and index 9 fits none of them.
    engine::PlayerPrefs::SetInt(Generator::LAST_LEVEL_NUMBER_WITH_KEY, 3);
    engine::PlayerPrefs::SetInt(Generator::LAST_STAGE_NUMBER_WITH_KEY, 9);
    Generator* generator = MakeGenerator([](Generator& g) { g.minLevelNumberForKeys = 0; });
    engine::ScopedLogCapture log;
    Build(*generator, 3);
    const auto stages = generator->Stages();
    EXPECT_EQ(std::count_if(stages.begin(), stages.end(), [](Stage* s) { return s->IsKeyOnStage(); }), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "saved key stage 9"));
    // The new index replaces the stale one in PlayerPrefs, so the next replay reads a valid stage.
    EXPECT_LT(engine::PlayerPrefs::GetInt(Generator::LAST_STAGE_NUMBER_WITH_KEY), 3);
}

TEST_F(GeneratorTest, AStageThatCannotBeBuiltIsReplacedByAnotherOfItsPool) {
    struct Case {
        std::string name;
        std::string file;  // empty: the file is missing
    };
    const std::vector<Case> cases = {
        {"missing", ""},
        {"malformed", "{ not json"},
        {"unknown component", R"({"name": "X", "components": [{"type": "NoSuchStage"}]})"},
        {"no stage", R"({"name": "X"})"},
    };
    for (const auto& c : cases) {
        // The position in the table gives each case its own file name, Broken_0 to Broken_3, so no
        // case can meet a template loaded by an earlier one. This needs c to be a reference into
        // the vector; a copy would have an unrelated address.
        const std::string resource = "Stages/Field/Broken_" + std::to_string(&c - cases.data());
        if (!c.file.empty()) content.Write("Resources/" + resource + ".prefab", c.file);
        Generator* generator = MakeGenerator([&](Generator& g) {
            // The broken stage is both the level's only entry and a member of the easy pool. The
            // replacement draw can therefore hit it again and has to end up with one of the four
            // good stages.
            g.pregeneratedStages[0].levelPaths = {Stored(resource)};
            g.easyLevelsPaths[0].paths.push_back(Stored(resource));
        });
        engine::ScopedLogCapture log;
        const Built built = Build(*generator, 0);
        ASSERT_EQ(built.paths.size(), 1u) << c.name;
        EXPECT_NE(built.paths[0], Stored(resource)) << c.name;
        EXPECT_NE(built.paths[0].find("Stages/Field/Easy_0"), std::string::npos) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, resource)) << c.name;
        // Each case makes its own generator, so the old one is removed before the next is added to
        // the same scene.
        engine::Lifecycle::DestroyImmediate(generator->GetGameObject());
    }
}

TEST_F(GeneratorTest, ResetStageRebuildsItInPlaceKeepingItsKey) {
    Generator* generator = MakeGenerator([](Generator& g) { g.minLevelNumberForKeys = 0; });
    Build(*generator, 2);
    // This is a copy of the list, so it still holds the old stages after the reset, while
    // generator->Stages() is asked again for the new ones.
    auto stages = generator->Stages();
    int keyed = -1;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i]->IsKeyOnStage()) keyed = static_cast<int>(i);
    }
    ASSERT_NE(keyed, -1);
    Stage* old = stages[static_cast<size_t>(keyed)];
    // Read before the reset, because the old stage may not be used afterwards; its pointer then
    // serves for comparison only.
    const glm::vec3 position = old->GetTransform().Position();
    Stage* heard = nullptr;
    auto subscription = Generator::OnStageReset.Subscribe([&](Stage* s) { heard = s; });
    const auto paths = generator->StagePaths();

    generator->ResetStage(keyed);
    Stage* fresh = generator->Stages()[static_cast<size_t>(keyed)];
    EXPECT_NE(fresh, old);
    // The event hands listeners the new stage, so they can drop the pointer they held to the old
    // one.
    EXPECT_EQ(heard, fresh);
    EXPECT_EQ(fresh->GetTransform().Position(), position);
    EXPECT_TRUE(fresh->IsKeyOnStage());
    EXPECT_EQ(generator->StagePaths(), paths);

    engine::ScopedLogCapture log;
    // Level 2 has stages 0 to 2, so index 7 names none; the call logs an error and returns.
    generator->ResetStage(7);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no stage 7"));
}

TEST_F(GeneratorTest, ChallengeLevelsComeFromTheirListAndAnUnknownNumberFallsBackToTheFirst) {
    Generator* generator = MakeGenerator([](Generator& g) {
        g.challengeStages = {{{Stored("Stages/Field/Easy_03"), Stored("Stages/Field/Easy_04")}},
                             {{Stored("Stages/Forest/Hard_01")}}};
    });
    // The saved number is the index of the challenge to build: 1 picks the second list, with its
    // single Forest stage. It is set after the generator was activated, so it must be read when
    // the challenge is built.
    engine::PlayerPrefs::SetInt(LevelManager::LAST_COMPLETED_CHALLENGE, 1);
    EXPECT_EQ(generator->GenerateAndInstantiateChallenge().size(), 1u);
    EXPECT_EQ(generator->StagePaths(), std::vector<std::string>{Stored("Stages/Forest/Hard_01")});

    generator->ResetGenerator();
    engine::PlayerPrefs::SetInt(LevelManager::LAST_COMPLETED_CHALLENGE, 5);
    engine::ScopedLogCapture log;
    // Only two challenges exist, so 5 is out of range. The two stages show that the first list was
    // used, since the second has just one.
    EXPECT_EQ(generator->GenerateAndInstantiateChallenge().size(), 2u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "CHELENGE #$@%' CONCHELES!!!"));
}

TEST_F(GeneratorTest, TheMapListsTheLocationsAroundTheNextLevel) {
    Generator* generator = MakeGenerator([](Generator& g) {
        g.mapPreviousLevelsCount = 3;
        g.mapNextLevelsCount = 4;
    });
    // Filled by each call with the position of the next level within the returned list, not with a
    // level number.
    int next = -1;
    using T = StageType;
    // Levels 0..1 pregenerated on the Field; 2,3 Field; 4,5 Forest; 6,7 Field.
    EXPECT_EQ(generator->GetStagesForMap(0, next), (std::vector<T>{T::Field, T::Field, T::Field, T::Field, T::Forest}));
    // The list for level 0 covers levels 0 to 4, since nothing comes before level 0. Index 1 is
    // therefore level 1.
    EXPECT_EQ(next, 1);
    EXPECT_EQ(generator->GetStagesForMap(3, next),
              (std::vector<T>{T::Field, T::Field, T::Forest, T::Forest, T::Field, T::Field}));
    // For level 3 the list covers levels 2 to 7: two Field, two Forest, two Field. The next level,
    // 4, stands at index 2, the first Forest entry.
    EXPECT_EQ(next, 2);
}

}  // namespace
}  // namespace gameplaytest
