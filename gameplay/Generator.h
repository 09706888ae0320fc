#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/CombineInstance.h"
#include "gameplay/ChallengeStagesPathsByType.h"
#include "gameplay/LevelType.h"
#include "gameplay/StageComplexityType.h"
#include "gameplay/StageType.h"
#include "gameplay/StagesPathsByType.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Stage;

// Turns a level number into a row of stages laid out one behind the other along +z, under the
// generator's object, with one merged floor. A level is a pregenerated one, a special-event one,
// a bonus level when the location changes, or drawn from the difficulty pools of the location
// the schedule gives; the stages of the last generated level are saved so a replay gives the same
// stages. The next level's templates are loaded while the current one is played.
//
// Stage templates are stored by their project path ("Assets/Resources/Stages/Field/Easy_01.prefab")
// and loaded by the resource path inside it ("Stages/Field/Easy_01").
class Generator : public engine::Component {
public:
    struct GenerationStageInfo {
        int easyStageWeight = 0;
        int mediumStageWeight = 0;
        int hardStageWeight = 0;

        // Easy, Medium or Hard with chances in proportion to the weights; Easy (logged) when they
        // are all 0.
        StageComplexityType GetLevelTypeByWeight() const;
        void Fields(engine::FieldVisitor& v) {
            v.Field("easyStageWeight", easyStageWeight);
            v.Field("mediumStageWeight", mediumStageWeight);
            v.Field("hardStageWeight", hardStageWeight);
        }
    };

    // The rule for the level numbers [fromNumber, toNumber).
    struct GenerationLevelInfo {
        int fromNumber = 0;
        int toNumber = 0;
        int changeTypeLevelsCount = 4;  // levels per location
        std::vector<StageType> stagesTypes;
        std::vector<GenerationStageInfo> generationLevelInfos;  // one per stage of a level

        void Fields(engine::FieldVisitor& v) {
            v.Field("fromNumber", fromNumber);
            v.Field("toNumber", toNumber);
            v.Field("changeTypeLevelsCount", changeTypeLevelsCount);
            v.Field("stagesTypes", stagesTypes);
            v.Field("generationLevelInfos", generationLevelInfos);
        }
    };

    struct PregeneratedStages {
        int stageNumber = 0;
        std::vector<std::string> levelPaths;

        void Fields(engine::FieldVisitor& v) {
            v.Field("stageNumber", stageNumber);
            v.Field("levelPaths", levelPaths);
        }
    };

    // The end piece placed after a level's last stage.
    struct LastStageBytType {
        StageType type = StageType::Field;
        bool isForSpecialEventStage = false;
        engine::ResourceRef<engine::GameObject> lastGameObject;

        void Fields(engine::FieldVisitor& v) {
            v.Field("type", type);
            v.Field("isForSpecialEventStage", isForSpecialEventStage);
            v.Field("lastGameObject", lastGameObject);
        }
    };

    // Saved values.
    static constexpr const char* LAST_COMPLETED_STAGE_TYPE = "last_stage_type_number";
    static constexpr const char* LAST_GENERATED_STAGE_TYPE = "last_generated_stage_type_number";
    static constexpr const char* LAST_LEVEL_WITH_COLLECTED_GAME_KEY = "last_game_key_level";
    static constexpr const char* LAST_STAGE_NUMBER_WITH_KEY = "key_stage_number";
    static constexpr const char* LAST_LEVEL_NUMBER_WITH_KEY = "key_level_number";
    static constexpr const char* LAST_COMPLETED_LEVEL_NUMBER_IN_SPECIAL_EVENT = "last_special_event_number";
    static constexpr const char* COMPLETED_SPECIAL_LEVELS_COUNT = "completed_special_level_count";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Builds the level for a level number (the count of completed levels).
    std::vector<Stage*> GenerateAndInstantiateLevel(int levelNumber, LevelType& levelType);
    // Builds the challenge level of the number of completed challenges.
    std::vector<Stage*> GenerateAndInstantiateChallenge();
    // Destroys the current level's stages, tribunes, end piece and floor.
    void ResetGenerator();
    // Rebuilds one stage from its template at its place (a revive).
    void ResetStage(int stageNumber);
    // The locations of the levels around the next one, for the level map.
    std::vector<StageType> GetStagesForMap(int completedLevel, int& nextLevelIndex);

    std::vector<Stage*> Stages() const;
    // The stored paths of the current level's stages, in order.
    std::vector<std::string> StagePaths() const;
    // Where the next stage would go along z.
    float GeneratePos() const { return generatePos; }
    StageType NewStageType() const { return newStageType; }
    engine::GameObject* LastStageGameObject() const { return lastStageGameObject.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Tribunes() const { return tribunes; }
    int NextLevelNumber() const { return nextLevelNumber; }

    // The resource path inside a stored project path: the first 17 and the last 7 characters
    // cut. None (logged) when the stored path is too short to cut.
    static std::optional<std::string> ResourcePathOf(const std::string& storedPath);
    // The location of a level number under a rule's cyclic schedule.
    static StageType GetStageTypeForInfinityLevels(const GenerationLevelInfo& info, int levelNumber);
    // Index of the first rule whose range holds the level number; the last one when none does.
    int GetGenerateListNumber(int levelNumber) const;
    // The location whose prefabPaths entry lists the path; Field when none does.
    StageType StageTypeByPath(const std::string& path) const;

    // The key of a saved stage path: "<level>_current_last_stage_number_<stage>".
    static std::string StagePathKey(int levelNumber, int stageNumber);

    // Heard by the level: a stage rebuilt by ResetStage.
    static inline engine::Event<Stage*> OnStageReset;

    // Editor settings.
    int levelsCountInSpecialEvent = 0;
    std::vector<PregeneratedStages> specialEventPregeneratedStages;
    int mapPreviousLevelsCount = 0;
    int mapNextLevelsCount = 0;
    std::vector<StagesPathsByType> prefabPaths;
    std::vector<StagesPathsByType> easyLevelsPaths;
    std::vector<StagesPathsByType> mediumLevelsPaths;
    std::vector<StagesPathsByType> hardLevelsPaths;
    std::vector<StagesPathsByType> bonusStagesPaths;
    std::vector<ChallengeStagesPathsByType> challengeStages;
    engine::ResourceRef<engine::GameObject> lastFieldTribunePrefab;
    engine::ResourceRef<engine::GameObject> fieldTribunePrefab;
    std::vector<LastStageBytType> lastStagesBytType;
    LevelType testLevelType = LevelType::None;
    std::vector<std::string> TESTPATHS;
    std::vector<PregeneratedStages> pregeneratedStages;
    std::vector<GenerationLevelInfo> generationLevelInfos;
    int minLevelNumberForKeys = 0;
    int minGamesCountForKey = 0;

private:
    struct GeneratedLevel {
        std::vector<std::string> paths;
        LevelType levelType = LevelType::Game;
    };

    GeneratedLevel GenerateLevel(int levelNumber, StageType lastCompletedStageType, bool canGenerateBonus);
    std::vector<std::string> DrawLevel(const GenerationLevelInfo& info, int levelNumber);
    const StagesPathsByType* PoolOf(StageComplexityType complexity, StageType location) const;
    std::optional<std::vector<std::string>> SavedLevel(int levelNumber, const GenerationLevelInfo& info) const;
    void InstantiateLevel(const std::vector<std::string>& paths);
    void InstantiateLevel(const std::vector<const engine::GameObject*>& templates, const std::vector<std::string>& paths);
    // The stage template and the path it came from: the asked one, or another of its pool
    // when the asked one cannot be built.
    std::pair<const engine::GameObject*, std::string> TemplateOrReplacement(const engine::GameObject* given,
                                                                           const std::string& path);
    std::vector<std::string> ReplacementCandidates(const std::string& path) const;
    void CreateGroundMesh();
    void TryGenerateGameKey(int levelNumber, bool isBonusLevel);
    void SaveThisLastLevel(int levelNumber);
    void PrepareNextLevel(int levelNumber, LevelType builtType);
    // A stage template by resource path, cached; null (logged) when it is not a stage.
    const engine::GameObject* GetStagePrefab(const std::string& path);
    void GetStagePrefabAsync(const std::string& path, int index, int forLevelNumber);
    bool IsStageTemplate(const engine::GameObject* prototype, const std::string& path) const;
    void DestroyStage(Stage* stage);
    bool FirstStageIsSpecial() const;
    StageType LevelLocationOf(int levelNumber) const;
    int CompletedSpecialLevelsCount() const;

    void OnGameKeyCollected();
    void OnLevelCompleted(LevelType type);
    void OnCompletedLevelsChanged();

    std::vector<engine::Ref<Stage>> stages;
    std::vector<std::pair<engine::Ref<Stage>, std::string>> stagePrefabsByExistedStages;
    float generatePos = 0.f;
    std::vector<engine::CombineInstance> combine;
    int keyLevelNumber = 0;
    std::vector<std::string> allPrefabPaths;
    engine::Ref<engine::GameObject> lastStageGameObject;
    StageType newStageType = StageType::Field;
    std::vector<engine::Ref<engine::GameObject>> tribunes;
    std::vector<std::string> nextGeneratedStagesPaths;
    std::vector<const engine::GameObject*> nextGeneratedStagesPrefabs;
    LevelType nextLevelType = LevelType::None;
    int nextLevelNumber = -1;
    std::map<std::string, const engine::GameObject*> loadedPrefabs;
    std::vector<std::string> earlierGeneratedStages;
    // Stored paths refused once (unloadable or not a stage), so each is reported once per load.
    std::set<std::string> refusedPaths_;

    engine::Subscription keyCollected_;
    engine::Subscription levelCompleted_;
    engine::Subscription completedLevelsChanged_;
};
