/*
 * Turns a level number into a row of stages standing in the scene. GenerateLevel picks stored
 * template paths from the special-event list, the pregenerated list, the saved choice or a
 * weighted draw, in that order; InstantiateLevel loads and places them along z, and
 * CreateGroundMesh merges their ground planes into one floor. After a build PrepareNextLevel picks
 * the following level and queues its templates, so the next build can find them ready. PlayerPrefs
 * carries the choices over a restart. Builds add to generatePos and stages, so ResetGenerator has
 * to run before another level is built.
 */
#include "gameplay/Generator.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <fmt/ranges.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

using engine::Log;
using engine::PlayerPrefs;

namespace {

// A stored path is "Assets/Resources/" + resource path + ".prefab".
constexpr size_t kStoredPrefixLength = 17;
// Prefix and suffix make 24 characters together, so a stored path needs at least 25 for
// ResourcePathOf to find a name between them.
constexpr size_t kStoredSuffixLength = 7;

// Indexed by the numeric value of StageType, so the order must follow the enum. SavedStageType
// also uses the size as its limit: a location without a name here would be read back as Field.
constexpr std::array<const char*, 6> kStageTypeNames = {"Field", "Forest", "Beach", "City", "Winter", "Moon"};

// A value outside the table comes back as its number, so a log line can be written for a bad
// location too.
std::string NameOf(StageType type) {
    const auto index = static_cast<size_t>(type);
    return index < kStageTypeNames.size() ? kStageTypeNames[index] : std::to_string(index);
}

StageType SavedStageType(const char* key) {
    // A key that was never saved reads as 0, which is Field, and is not reported as an error.
    const int value = PlayerPrefs::GetInt(key, 0);
    if (value < 0 || value >= static_cast<int>(kStageTypeNames.size())) {
        Log::Error("Generator: saved location {} under '{}' is no location; using Field", value, key);
        return StageType::Field;
    }
    return static_cast<StageType>(value);
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Fisher-Yates over the engine's random numbers.
void Shuffle(std::vector<std::string>& list) {
    // The upper bound of Range is exclusive, so i + 1 lets an element stay where it is. The signed
    // index matters for an empty list: it starts at -1 and the loop does not run.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
    }
}

}  // namespace

StageComplexityType Generator::GenerationStageInfo::GetLevelTypeByWeight() const {
    // Negative weights are raised to 0 before the sum, since otherwise they would shift the
    // borders between the difficulties.
    const int e = std::max(easyStageWeight, 0);
    const int m = std::max(mediumStageWeight, 0);
    const int h = std::max(hardStageWeight, 0);
    if (easyStageWeight < 0 || mediumStageWeight < 0 || hardStageWeight < 0) {
        Log::Error("Generator: negative stage weights ({}, {}, {}) count as 0", easyStageWeight, mediumStageWeight,
                   hardStageWeight);
    }
    if (e + m + h == 0) {
        Log::Error("Generator: every stage weight is 0; the stage is Easy");
        return StageComplexityType::Easy;
    }
    // Each difficulty owns as many of the draws as its weight, so a weight of 0 is never drawn.
    const int r = engine::Random::Range(0, e + m + h);
    // With weights 2, 1 and 1 the draw r is 0 to 3: 0 and 1 give Easy, 2 gives Medium and 3 gives
    // Hard.
    if (r < e) return StageComplexityType::Easy;
    if (r < e + m) return StageComplexityType::Medium;
    return StageComplexityType::Hard;
}

// The strings are given apart from the members, so renaming a member does not rename its field; a
// new setting has to be added here to reach the visitor.
void Generator::Fields(engine::FieldVisitor& v) {
    v.Field("levelsCountInSpecialEvent", levelsCountInSpecialEvent);
    v.Field("specialEventPregeneratedStages", specialEventPregeneratedStages);
    v.Field("mapPreviousLevelsCount", mapPreviousLevelsCount);
    v.Field("mapNextLevelsCount", mapNextLevelsCount);
    v.Field("prefabPaths", prefabPaths);
    v.Field("easyLevelsPaths", easyLevelsPaths);
    v.Field("mediumLevelsPaths", mediumLevelsPaths);
    v.Field("hardLevelsPaths", hardLevelsPaths);
    v.Field("bonusStagesPaths", bonusStagesPaths);
    v.Field("challengeStages", challengeStages);
    v.Field("lastFieldTribunePrefab", lastFieldTribunePrefab);
    v.Field("fieldTribunePrefab", fieldTribunePrefab);
    v.Field("lastStagesBytType", lastStagesBytType);
    v.Field("testLevelType", testLevelType);
    v.Field("TESTPATHS", TESTPATHS);
    v.Field("pregeneratedStages", pregeneratedStages);
    v.Field("generationLevelInfos", generationLevelInfos);
    v.Field("minLevelNumberForKeys", minLevelNumberForKeys);
    v.Field("minGamesCountForKey", minGamesCountForKey);
}

// Flattens prefabPaths into allPrefabPaths, the list that SavedLevel checks saved paths against
// and that the last fallbacks draw from, so the settings must be filled in by now. The event
// handlers capture this, so their subscriptions must not outlive the generator.
void Generator::Awake() {
    allPrefabPaths.clear();
    for (const auto& byType : prefabPaths) {
        allPrefabPaths.insert(allPrefabPaths.end(), byType.paths.begin(), byType.paths.end());
    }
    loadedPrefabs.clear();
    stagePrefabsByExistedStages.clear();
    keyCollected_ = Stage::OnGameKeyCollected.Subscribe([this] { OnGameKeyCollected(); });
    levelCompleted_ = LevelManager::OnLevelCompleted.Subscribe([this](LevelType type) { OnLevelCompleted(type); });
    completedLevelsChanged_ =
        StatisticsManager::OnCompletedLevelsChanged.Subscribe([this] { OnCompletedLevelsChanged(); });
}

// ---- paths and lookups ----

std::optional<std::string> Generator::ResourcePathOf(const std::string& storedPath) {
    // Only the length is checked, not the prefix or suffix text.
    // "Assets/Resources/Stages/A.prefab" has 32 characters, so 8 are kept from position 17:
    // "Stages/A".
    if (storedPath.size() <= kStoredPrefixLength + kStoredSuffixLength) {
        Log::Error("Generator: stored stage path '{}' is too short to name a template", storedPath);
        return std::nullopt;
    }
    return storedPath.substr(kStoredPrefixLength, storedPath.size() - kStoredPrefixLength - kStoredSuffixLength);
}

// Walks through the locations of a rule in turn and starts again after the last. With fromNumber
// 10, a change every 5 levels and 3 locations, levels 10 to 14 get the first, 15 to 19 the second,
// 20 to 24 the third and 25 the first again.
StageType Generator::GetStageTypeForInfinityLevels(const GenerationLevelInfo& info, int levelNumber) {
    const int n = static_cast<int>(info.stagesTypes.size());
    if (n == 0) {
        Log::Error("Generator: the rule from level {} has no locations; using Field", info.fromNumber);
        return StageType::Field;
    }
    if (levelNumber <= info.fromNumber) return info.stagesTypes[0];
    int k = info.changeTypeLevelsCount;
    if (k < 1) {
        // A step below 1 would divide by zero or run backwards, so it is replaced by 1.
        Log::Error("Generator: the rule from level {} changes location every {} levels; using 1", info.fromNumber, k);
        k = 1;
    }
    return info.stagesTypes[static_cast<size_t>(((levelNumber - info.fromNumber) / k) % n)];
}

// Finds the first rule whose range holds the level; toNumber itself already belongs outside. A
// level that no range holds gets the last rule, and an empty list gives -1, so callers check for
// that before they index.
int Generator::GetGenerateListNumber(int levelNumber) const {
    for (size_t i = 0; i < generationLevelInfos.size(); ++i) {
        const auto& info = generationLevelInfos[i];
        if (info.fromNumber <= levelNumber && levelNumber < info.toNumber) return static_cast<int>(i);
    }
    return static_cast<int>(generationLevelInfos.size()) - 1;
}

StageType Generator::StageTypeByPath(const std::string& path) const {
    for (const auto& byType : prefabPaths) {
        if (Contains(byType.paths, path)) return byType.type;
    }
    // A path that is in no list counts as Field, so the result alone does not prove that the path
    // is known.
    return StageType::Field;
}

// For level 12 and stage 0 the key is "12_current_last_stage_number_0". Saved levels are found by
// this text, so a change to it loses them.
std::string Generator::StagePathKey(int levelNumber, int stageNumber) {
    return std::to_string(levelNumber) + "_current_last_stage_number_" + std::to_string(stageNumber);
}

// Empty references are left out, so a position in the result can differ from the stage number that
// ResetStage expects.
std::vector<Stage*> Generator::Stages() const {
    std::vector<Stage*> out;
    for (const auto& stage : stages) {
        if (stage) out.push_back(stage.Get());
    }
    return out;
}

// Returns the paths the stages were really built from: where a replacement stood in, its path
// appears and not the one first chosen.
std::vector<std::string> Generator::StagePaths() const {
    std::vector<std::string> out;
    for (const auto& [stage, path] : stagePrefabsByExistedStages) out.push_back(path);
    return out;
}

// Null means that the location has no entry at this difficulty. An entry can also exist with an
// empty list, so callers test both. The pointer leads into the settings and is valid only while
// these lists stay unchanged.
const StagesPathsByType* Generator::PoolOf(StageComplexityType complexity, StageType location) const {
    const std::vector<StagesPathsByType>* pools = &easyLevelsPaths;
    if (complexity == StageComplexityType::Medium) pools = &mediumLevelsPaths;
    if (complexity == StageComplexityType::Hard) pools = &hardLevelsPaths;
    for (const auto& byType : *pools) {
        if (byType.type == location) return &byType;
    }
    return nullptr;
}

int Generator::CompletedSpecialLevelsCount() const {
    const int count = PlayerPrefs::GetInt(COMPLETED_SPECIAL_LEVELS_COUNT, 0);
    if (count < 0) {
        Log::Error("Generator: saved count of special levels {} is negative; using 0", count);
        return 0;
    }
    return count;
}

// Looks at the level standing now, not at the one being chosen, so its answer changes with
// ResetGenerator and the next build.
bool Generator::FirstStageIsSpecial() const {
    return !stages.empty() && stages.front() && stages.front()->IsForSpecialEventStage();
}

// ---- choosing a level ----

Generator::GeneratedLevel Generator::GenerateLevel(int levelNumber, StageType lastCompletedStageType,
                                                   bool canGenerateBonus) {
    // The count of completed special levels does two jobs: it selects the next special level and
    // is taken off the level number when the pregenerated list is read.
    const int s = CompletedSpecialLevelsCount();

    const MissionManager* missions = MissionManager::Instance();
    if (missions && missions->IsSpecialEventAvailable()) {
        if (specialEventPregeneratedStages.empty()) {
            Log::Error("Generator: the special event is on but has no levels; building a normal level");
        } else {
            // While a special level stands, base is the level number itself, so a positive
            // levelsCountInSpecialEvent makes the test below fail and two special levels do not
            // follow each other. Otherwise it counts from the last special level: after one at 10
            // with a count of 3, the next can come at 13.
            const int base = FirstStageIsSpecial()
                                 ? levelNumber
                                 : PlayerPrefs::GetInt(LAST_COMPLETED_LEVEL_NUMBER_IN_SPECIAL_EVENT, 0);
            // Starts the list again when all special levels have been played: with 4 of them and 5
            // completed, index 1 is next.
            const size_t j = static_cast<size_t>(s) % specialEventPregeneratedStages.size();
            if (levelNumber >= base + levelsCountInSpecialEvent && !specialEventPregeneratedStages[j].levelPaths.empty()) {
                return {specialEventPregeneratedStages[j].levelPaths, LevelType::Game};
            }
        }
    }

    std::vector<std::string> paths;
    const int lastPregenerated = static_cast<int>(pregeneratedStages.size()) - 1;
    // Special levels use up level numbers without using up pregenerated levels. At level 7 with 2
    // special levels completed, pregenerated level 5 is next.
    int offset = levelNumber - s;
    if (offset < 0) {
        Log::Error("Generator: level {} less {} special levels is negative; using pregenerated level 0", levelNumber,
                   s);
        offset = 0;
    }
    if (offset <= lastPregenerated) {
        paths = pregeneratedStages[static_cast<size_t>(offset)].levelPaths;
        if (paths.empty()) Log::Error("Generator: pregenerated level {} lists no stage; drawing one", offset);
    }

    // Stands in when no rules are set: one Field stage with its whole weight on easy. It is a
    // local object, so rule must not be kept beyond this call.
    GenerationLevelInfo fallbackRule;
    fallbackRule.stagesTypes = {StageType::Field};
    fallbackRule.generationLevelInfos = {GenerationStageInfo{1, 0, 0}};
    const GenerationLevelInfo* rule = &fallbackRule;
    if (generationLevelInfos.empty()) {
        Log::Error("Generator: no generation rules; level {} gets one easy Field stage", levelNumber);
    } else {
        rule = &generationLevelInfos[static_cast<size_t>(GetGenerateListNumber(levelNumber))];
    }

    if (paths.empty()) {
        // A saved choice goes before a new draw, so a level met again after a restart has the same
        // stages.
        if (auto saved = SavedLevel(levelNumber, *rule)) paths = std::move(*saved);
        else paths = DrawLevel(*rule, levelNumber);
    }

    StageType location = GetStageTypeForInfinityLevels(*rule, levelNumber);
    if (levelNumber <= lastPregenerated && !paths.empty()) {
        if (auto resource = ResourcePathOf(paths.front())) {
            // GetComponent needs no null check here, because GetStagePrefab returns only templates
            // that carry a Stage. The call may load the template at once, which also puts it in
            // the cache for the build.
            if (const auto* prototype = GetStagePrefab(*resource)) location = prototype->GetComponent<Stage>()->Type();
        }
    }
    // Recorded even when a bonus level is returned below: OnLevelCompleted later saves this value
    // as the location reached, so the same change of location does not bring a second bonus level.
    newStageType = location;
    PlayerPrefs::SetInt(LAST_GENERATED_STAGE_TYPE, static_cast<int>(location));

    // A bonus level marks a change of location and is drawn from the location being left. If Field
    // was completed and this level is in Forest, a Field bonus stage comes first and the Forest
    // level follows under the same number.
    if (location != lastCompletedStageType && canGenerateBonus) {
        const StagesPathsByType* bonus = nullptr;
        for (const auto& byType : bonusStagesPaths) {
            if (byType.type == lastCompletedStageType) bonus = &byType;
        }
        if (!bonus || bonus->paths.empty()) {
            // Without a bonus stage for that location the normal level chosen above is returned
            // instead.
            Log::Error("Count of bonus levels with type {}zero", NameOf(lastCompletedStageType));
        } else {
            const int pick = engine::Random::Range(0, static_cast<int>(bonus->paths.size()));
            return {{bonus->paths[static_cast<size_t>(pick)]}, LevelType::Bonus};
        }
    }
    return {paths, LevelType::Game};
}

// Restores a level whole or not at all: a missing key, or a path that is no longer among the known
// ones, gives nullopt and the level is drawn anew. The number of stages comes from the rule, so a
// rule that now asks for more stages than were saved also leads to a new draw.
std::optional<std::vector<std::string>> Generator::SavedLevel(int levelNumber, const GenerationLevelInfo& info) const {
    const int count = static_cast<int>(info.generationLevelInfos.size());
    if (count < 1) return std::nullopt;
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const std::string key = StagePathKey(levelNumber, i);
        if (!PlayerPrefs::HasKey(key)) return std::nullopt;
        std::string path = PlayerPrefs::GetString(key);
        if (!Contains(allPrefabPaths, path)) return std::nullopt;
        paths.push_back(std::move(path));
    }
    return paths;
}

// Draws one stage for each entry of the rule: the weights give the difficulty, the level number
// the location, and both together the pool. The choice goes into earlierGeneratedStages at once,
// so later entries of the same level avoid it too. Nothing is saved here; SaveThisLastLevel does
// that once the level stands.
std::vector<std::string> Generator::DrawLevel(const GenerationLevelInfo& info, int levelNumber) {
    std::vector<GenerationStageInfo> entries = info.generationLevelInfos;
    if (entries.empty()) {
        Log::Error("Generator: the rule from level {} has no stages; level {} gets one easy stage", info.fromNumber,
                   levelNumber);
        entries.push_back(GenerationStageInfo{1, 0, 0});
    }
    const StageType location = GetStageTypeForInfinityLevels(info, levelNumber);
    std::vector<std::string> paths;
    for (const auto& entry : entries) {
        const StageComplexityType complexity = entry.GetLevelTypeByWeight();
        const StagesPathsByType* pool = PoolOf(complexity, location);
        if (!pool || pool->paths.empty()) {
            Log::Error("Generator: no {} stages for {}; trying the easy ones",
                       complexity == StageComplexityType::Hard     ? "hard"
                       : complexity == StageComplexityType::Medium ? "medium"
                                                                   : "easy",
                       NameOf(location));
            pool = PoolOf(StageComplexityType::Easy, location);
            if (!pool || pool->paths.empty()) {
                Log::Error("Generator: no easy stages for {}; the stage is left out", NameOf(location));
                // The level gets shorter by this stage instead of failing as a whole.
                continue;
            }
        }
        std::vector<std::string> candidates;
        for (const auto& path : pool->paths) {
            if (!Contains(earlierGeneratedStages, path)) candidates.push_back(path);
        }
        // Every stage of the pool has been played at this location: any of them may come again,
        // but not one this level already holds while the pool has others.
        if (candidates.empty()) {
            for (const auto& path : pool->paths) {
                if (!Contains(paths, path)) candidates.push_back(path);
            }
        }
        // Reached when this level already holds every stage of the pool, and then a repeat is
        // allowed. With a pool of A and B, both used before and A already in this level, the step
        // above leaves only B; with A alone in the pool, A comes twice.
        if (candidates.empty()) candidates = pool->paths;
        // Refers into candidates, which lives until the end of this pass, so the string must be
        // copied into the lists before then.
        const std::string& chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        paths.push_back(chosen);
        if (!Contains(earlierGeneratedStages, chosen)) earlierGeneratedStages.push_back(chosen);
    }
    // Keeps a level from being empty as long as at least one stage path is known.
    if (paths.empty() && !allPrefabPaths.empty()) {
        Log::Error("Generator: level {} drew no stage; taking '{}'", levelNumber, allPrefabPaths.front());
        paths.push_back(allPrefabPaths.front());
    }
    return paths;
}

// Builds the level and reports its kind through levelType, which can come back as Bonus for an
// ordinary level number. The stages come from the test list, the prepared level or a fresh choice,
// in that order.
std::vector<Stage*> Generator::GenerateAndInstantiateLevel(int levelNumber, LevelType& levelType) {
    if (levelNumber < 0) {
        Log::Error("Generator: level number {} is negative; building level 0", levelNumber);
        levelNumber = 0;
    }
    const bool testMode = testLevelType == LevelType::Game || testLevelType == LevelType::Bonus;
    if (testMode) {
        levelType = testLevelType;
        InstantiateLevel(TESTPATHS);
    } else if (!nextGeneratedStagesPrefabs.empty() && nextLevelNumber == levelNumber) {
        // Taken out and cleared before the build, so that the empty check further down lets
        // PrepareNextLevel fill them for the level after this one.
        const auto templates = std::move(nextGeneratedStagesPrefabs);
        const auto paths = std::move(nextGeneratedStagesPaths);
        nextGeneratedStagesPrefabs.clear();
        nextGeneratedStagesPaths.clear();
        levelType = nextLevelType;
        InstantiateLevel(templates, paths);
    } else {
        const GeneratedLevel level =
            GenerateLevel(levelNumber, SavedStageType(LAST_COMPLETED_STAGE_TYPE), true);
        levelType = level.levelType;
        InstantiateLevel(level.paths);
    }

    // Must come before the save. After a bonus level the next level has the same number, and its
    // search for saved stages could otherwise find the bonus stage just written.
    if (!testMode && nextGeneratedStagesPaths.empty()) PrepareNextLevel(levelNumber, levelType);
    // Starts with the last pregenerated level: with 10 of them, levels from 9 on are saved, so a
    // drawn level can be restored later.
    if (levelNumber >= static_cast<int>(pregeneratedStages.size()) - 1) SaveThisLastLevel(levelNumber);
    CreateGroundMesh();
    TryGenerateGameKey(levelNumber, levelType == LevelType::Bonus);
    Log::Info("Generator: level {} stages {}", levelNumber, fmt::join(StagePaths(), " "));
    return Stages();
}

// Chooses the level after the one just built. A bonus level does not use up a number, so after
// bonus level 6 comes normal level 6, and the last argument keeps a second bonus from being drawn
// there.
void Generator::PrepareNextLevel(int levelNumber, LevelType builtType) {
    const int n = builtType == LevelType::Bonus ? levelNumber : levelNumber + 1;
    nextLevelNumber = n;
    // Read before GenerateLevel, which overwrites LAST_GENERATED_STAGE_TYPE with the location of
    // the next level. A special-event level returns before that key is written, so after one the
    // last completed location is used.
    const StageType last = FirstStageIsSpecial() ? SavedStageType(LAST_COMPLETED_STAGE_TYPE)
                                                 : SavedStageType(LAST_GENERATED_STAGE_TYPE);
    GeneratedLevel next = GenerateLevel(n, last, builtType != LevelType::Bonus);
    nextLevelType = next.levelType;
    nextGeneratedStagesPaths = std::move(next.paths);
    // One empty slot for each path. A slot still empty at build time is no error:
    // TemplateOrReplacement then loads the template on the spot.
    nextGeneratedStagesPrefabs.assign(nextGeneratedStagesPaths.size(), nullptr);
    for (size_t i = 0; i < nextGeneratedStagesPaths.size(); ++i) {
        const auto resource = ResourcePathOf(nextGeneratedStagesPaths[i]);
        if (!resource) continue;  // built from a replacement at level creation
        if (auto cached = loadedPrefabs.find(*resource); cached != loadedPrefabs.end()) {
            nextGeneratedStagesPrefabs[i] = cached->second;
        } else {
            GetStagePrefabAsync(*resource, static_cast<int>(i), n);
        }
    }
}

// Builds from a fixed list chosen by the manager's challenge number. It prepares no next level,
// saves no stages and places no key, so the state of the normal levels stays as it was.
std::vector<Stage*> Generator::GenerateAndInstantiateChallenge() {
    std::vector<std::string> paths;
    if (testLevelType == LevelType::Challenge) {
        paths = TESTPATHS;
    } else {
        int c = 0;
        if (const LevelManager* manager = LevelManager::Instance()) c = manager->LastCompletedChallenge();
        if (c < 0 || c >= static_cast<int>(challengeStages.size())) {
            Log::Error("CHELENGE #$@%' CONCHELES!!!");
            c = 0;
        }
        // With no challenges set paths stays empty; InstantiateLevel then logs an error and
        // CreateGroundMesh returns early, so the result is an empty list.
        if (!challengeStages.empty()) paths = challengeStages[static_cast<size_t>(c)].paths;
    }
    InstantiateLevel(paths);
    CreateGroundMesh();
    return Stages();
}

// ---- building ----

void Generator::InstantiateLevel(const std::vector<std::string>& paths) {
    // Null templates make the other overload find each one by its path.
    InstantiateLevel(std::vector<const engine::GameObject*>(paths.size(), nullptr), paths);
}

void Generator::InstantiateLevel(const std::vector<const engine::GameObject*>& templates,
                                 const std::vector<std::string>& paths) {
    // Only the floor parts start anew; stages and generatePos go on from where they stand. With
    // depths 40 and 30 after a reset, the stages stand at z 0 and 40, and generatePos ends at 70.
    combine.clear();
    for (size_t i = 0; i < paths.size(); ++i) {
        const engine::GameObject* given = i < templates.size() ? templates[i] : nullptr;
        // The path may differ from paths[i] when a replacement stands in. The one returned is
        // recorded, so saving and ResetStage work with the stage that was built.
        auto [prototype, path] = TemplateOrReplacement(given, paths[i]);
        if (!prototype) continue;
        engine::GameObject* object = engine::Instantiate(*prototype, glm::vec3(0.f, 0.f, generatePos),
                                                         prototype->GetTransform().Rotation(), &GetTransform());
        Stage* stage = object ? object->GetComponent<Stage>() : nullptr;
        if (!stage) continue;
        const float depth = stage->ZSize();
        if (depth <= 0.f) Log::Error("Generator: stage '{}' has no ground plane; the next stage starts at its place", path);
        generatePos += depth;
        if (engine::MeshFilter* plane = stage->planeMesh.Get()) {
            // The matrix is taken after the stage has been placed, so the plane enters the floor
            // at its final position. Its own object is then hidden, since the combined floor takes
            // its place.
            combine.push_back({plane->GetMesh(), plane->GetTransform().LocalToWorldMatrix()});
            plane->GetGameObject().SetActive(false);
        }
        stages.emplace_back(stage);
        stagePrefabsByExistedStages.emplace_back(engine::Ref<Stage>(stage), path);
    }
    if (stages.empty()) {
        Log::Error("Generator: no stage of the level could be built");
        return;
    }

    const Stage* first = stages.front().Get();
    // The first entry with the location and event flag of the first stage decides, even if it
    // names no object. Its piece closes the row at generatePos, right behind the last stage.
    for (const auto& end : lastStagesBytType) {
        if (end.type != first->Type() || end.isForSpecialEventStage != first->IsForSpecialEventStage()) continue;
        if (!end.lastGameObject.Empty()) {
            if (engine::GameObject* piece = engine::Instantiate(end.lastGameObject.Path(), &GetTransform())) {
                piece->GetTransform().SetPosition({0.f, 0.f, generatePos});
                lastStageGameObject = piece;
            }
        }
        break;
    }

    // The memory against repeats covers one location. When the level built starts in another than
    // the first remembered stage, the whole list is dropped.
    if (!earlierGeneratedStages.empty() && StageTypeByPath(earlierGeneratedStages.front()) != first->Type()) {
        earlierGeneratedStages.clear();
    }
}

// Tries the given template, then the path, then the other candidates in random order until one
// loads. A null template in the result means that nothing could be used, and callers leave the
// stage out or keep the old one.
std::pair<const engine::GameObject*, std::string> Generator::TemplateOrReplacement(const engine::GameObject* given,
                                                                                  const std::string& path) {
    if (given) return {given, path};
    if (auto resource = ResourcePathOf(path)) {
        if (const auto* prototype = GetStagePrefab(*resource)) return {prototype, path};
    }
    std::vector<std::string> candidates = ReplacementCandidates(path);
    Shuffle(candidates);
    for (const auto& candidate : candidates) {
        const auto resource = ResourcePathOf(candidate);
        if (!resource) continue;
        if (const auto* prototype = GetStagePrefab(*resource)) {
            Log::Error("Generator: stage '{}' cannot be built; '{}' of its pool stands in", path, candidate);
            return {prototype, candidate};
        }
    }
    Log::Error("Generator: stage '{}' cannot be built and no other stage can stand in", path);
    return {nullptr, std::string()};
}

// Searches in widening circles: first the pools that list the path, then stages of the same
// location, then every known stage. A wider circle is used only if the one before gave nothing.
std::vector<std::string> Generator::ReplacementCandidates(const std::string& path) const {
    std::vector<std::string> out;
    auto add = [&](const std::string& candidate) {
        // Leaves out the failed path itself, templates already refused, and repeats, since one
        // path can be listed in several pools.
        if (candidate != path && !refusedPaths_.contains(candidate) && !Contains(out, candidate)) out.push_back(candidate);
    };
    for (const auto* lists : {&easyLevelsPaths, &mediumLevelsPaths, &hardLevelsPaths, &bonusStagesPaths}) {
        for (const auto& byType : *lists) {
            if (!Contains(byType.paths, path)) continue;
            for (const auto& candidate : byType.paths) add(candidate);
        }
    }
    if (out.empty()) {
        // For a path that is in no list this is Field, so Field stages are then tried before the
        // rest.
        const StageType location = StageTypeByPath(path);
        for (const auto& candidate : allPrefabPaths) {
            if (StageTypeByPath(candidate) == location) add(candidate);
        }
    }
    if (out.empty()) {
        for (const auto& candidate : allPrefabPaths) add(candidate);
    }
    return out;
}

void Generator::CreateGroundMesh() {
    if (stages.empty() || !stages.back()) return;
    const Stage* last = stages.back().Get();
    if (const engine::MeshFilter* plane = last->planeMesh.Get()) {
        // One more plane continues the row past the last stage.
        const float shift = generatePos - last->GetTransform().Position().z;
        // The shift is multiplied from the left, so it acts in world space and is not turned or
        // scaled by the plane's own transform.
        const glm::mat4 placed =
            glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, shift)) * plane->GetTransform().LocalToWorldMatrix();
        combine.push_back({plane->GetMesh(), placed});
    }

    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage* stage = stages[i].Get();
        if (!stage || stage->Type() != StageType::Field) continue;
        // The last stage of the row gets its own tribune, so a level with a single Field stage
        // uses only that one.
        const auto& tribune = i + 1 == stages.size() ? lastFieldTribunePrefab : fieldTribunePrefab;
        if (tribune.Empty()) continue;
        if (engine::GameObject* object = engine::Instantiate(tribune.Path(), &GetTransform())) {
            object->GetTransform().SetPosition(stage->GetTransform().Position());
            tribunes.emplace_back(object);
        }
    }

    engine::GameObject& self = GetGameObject();
    engine::Mesh floor = engine::Mesh::Combine(combine);
    // Read before the mesh is moved into the filter below, since floor must not be relied on
    // afterwards; the box collider needs these bounds.
    const engine::Bounds bounds = floor.GetBounds();
    auto* filter = self.GetComponent<engine::MeshFilter>();
    if (!filter) filter = self.AddComponent<engine::MeshFilter>();
    filter->SetMesh(std::move(floor));
    // The parts were combined with world matrices, so the object has to stand at the origin for
    // the floor to lie under the stages.
    GetTransform().SetPosition(glm::vec3(0.f));
    self.SetActive(true);
    auto* renderer = self.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = self.AddComponent<engine::MeshRenderer>();
    if (const Stage* first = stages.front().Get(); first && !first->planeMat.Empty()) {
        renderer->SetSharedMaterial(first->planeMat.Path());
    }
    if (auto* collider = self.GetComponent<engine::BoxCollider>()) {
        // The floor is flat; the box keeps a depth below its top so a fast ball cannot pass it.
        constexpr float kFloorThickness = 1.f;
        glm::vec3 size = bounds.Size();
        glm::vec3 center = bounds.center;
        if (size.y < kFloorThickness) {
            // Keeps the top where it was and grows the box downwards. For a flat floor at height 0
            // the center goes to -0.5 and the size to 1, so the box reaches from -1 to 0.
            center.y = bounds.center.y + bounds.extents.y - kFloorThickness * 0.5f;
            size.y = kFloorThickness;
        }
        collider->SetCenter(center);
        collider->SetSize(size);
    }
}

void Generator::TryGenerateGameKey(int levelNumber, bool isBonusLevel) {
    if (levelNumber < minLevelNumberForKeys) return;
    // Keeps a distance between keys: with the last key collected at level 10 and a minimum of 3,
    // levels up to 13 get none and 14 is the first that can.
    if (PlayerPrefs::GetInt(LAST_LEVEL_WITH_COLLECTED_GAME_KEY, 0) + minGamesCountForKey >= levelNumber) return;
    std::vector<Stage*> candidates;
    for (const auto& stage : stages) {
        if (stage && stage->IsGameKeyAvailable()) candidates.push_back(stage.Get());
    }
    if (candidates.empty()) return;
    const int count = static_cast<int>(candidates.size());
    int i = engine::Random::Range(0, count);
    // Building the same level again puts the key on the same stage. A bonus level shares its
    // number with the level after it, so it does not use the saved place.
    if (!isBonusLevel && levelNumber == PlayerPrefs::GetInt(LAST_LEVEL_NUMBER_WITH_KEY, -1)) {
        const int saved = PlayerPrefs::GetInt(LAST_STAGE_NUMBER_WITH_KEY, -1);
        // The saved number counts among the stages that can hold a key, not among all stages, so
        // it is checked against that count.
        if (saved >= 0 && saved < count) {
            i = saved;
        } else {
            Log::Error("Generator: saved key stage {} of level {} is not among its {} key stages; drawing anew", saved,
                       levelNumber, count);
        }
    }
    // Remembered for OnGameKeyCollected, whose event brings no level number with it.
    keyLevelNumber = levelNumber;
    candidates[static_cast<size_t>(i)]->CreateGameKey();
    PlayerPrefs::SetInt(LAST_LEVEL_NUMBER_WITH_KEY, levelNumber);
    PlayerPrefs::SetInt(LAST_STAGE_NUMBER_WITH_KEY, i);
}

void Generator::SaveThisLastLevel(int levelNumber) {
    int i = 0;
    // Numbers the stages from 0 without gaps, in the order they were built; SavedLevel and the
    // loop below both depend on that.
    for (const auto& [stage, path] : stagePrefabsByExistedStages) {
        PlayerPrefs::SetString(StagePathKey(levelNumber, i), path);
        Log::Info("Stage: {} Saved", path);
        ++i;
    }
    // Only the newest level is kept: saving level 12 deletes the keys of level 11, counting up
    // until one is missing.
    for (int j = 0; PlayerPrefs::HasKey(StagePathKey(levelNumber - 1, j)); ++j) {
        PlayerPrefs::DeleteKey(StagePathKey(levelNumber - 1, j));
    }
}

// ---- templates ----

bool Generator::IsStageTemplate(const engine::GameObject* prototype, const std::string& path) const {
    if (!prototype) return false;
    if (!prototype->GetComponent<Stage>()) {
        // Only the root object is asked, so a Stage on a child does not make the template usable.
        Log::Error("Generator: template '{}' has no Stage component at its root", path);
        return false;
    }
    return true;
}

// Looks in the cache, then among the refused paths, and only then loads. A refused path is
// remembered, so a bad template costs one attempt and ReplacementCandidates passes it over from
// then on.
const engine::GameObject* Generator::GetStagePrefab(const std::string& path) {
    if (auto cached = loadedPrefabs.find(path); cached != loadedPrefabs.end()) return cached->second;
    if (refusedPaths_.contains(path)) return nullptr;
    const engine::GameObject* prototype = engine::Resources::LoadTemplate(path);
    if (!IsStageTemplate(prototype, path)) {
        Log::Error("Generator: stage template '{}' cannot be used", path);
        refusedPaths_.insert(path);
        return nullptr;
    }
    loadedPrefabs.emplace(path, prototype);
    return prototype;
}

void Generator::GetStagePrefabAsync(const std::string& path, int index, int forLevelNumber) {
    Log::Info("AsyncLoad: {}", path);
    // Loads on the main thread at the next frame's start, off the frame that builds the level.
    engine::MainThread::Post([self = engine::Ref<Generator>(this), path, index, forLevelNumber] {
        // The generator may be gone when the posted work runs, so it is reached through a Ref that
        // is checked first.
        Generator* generator = self.Get();
        if (!generator) return;
        const engine::GameObject* prototype = generator->GetStagePrefab(path);
        // A result for a level number no longer awaited is not put into a slot, but GetStagePrefab
        // has cached the template already.
        if (!prototype || generator->nextLevelNumber != forLevelNumber) return;
        const auto slot = static_cast<size_t>(index);
        // The list is empty once the prepared level has been taken for building, so a late result
        // finds no slot and is ignored.
        if (slot < generator->nextGeneratedStagesPrefabs.size()) generator->nextGeneratedStagesPrefabs[slot] = prototype;
    });
}

// ---- reset ----

void Generator::DestroyStage(Stage* stage) {
    if (stage) engine::Lifecycle::Destroy(stage->GetGameObject());
}

// Clears what stands in the scene and sets the row back to z 0. The prepared next level and
// earlierGeneratedStages are kept, so the next build can still use the templates chosen in
// advance.
void Generator::ResetGenerator() {
    generatePos = 0.f;
    for (auto& stage : stages) DestroyStage(stage.Get());
    for (auto& tribune : tribunes) {
        if (tribune) engine::Lifecycle::Destroy(*tribune);
    }
    if (lastStageGameObject) engine::Lifecycle::Destroy(*lastStageGameObject);
    lastStageGameObject = {};
    tribunes.clear();
    // The floor belongs to the generator's own object, which stays, so its mesh is emptied instead
    // of the object being destroyed.
    if (auto* filter = GetGameObject().GetComponent<engine::MeshFilter>()) filter->SetMesh(engine::Mesh{});
    stages.clear();
    stagePrefabsByExistedStages.clear();
    combine.clear();
}

// Replaces a single stage in place with a fresh copy of its template. The rest of the row, the
// floor and generatePos are not touched.
void Generator::ResetStage(int stageNumber) {
    if (stageNumber < 0 || stageNumber >= static_cast<int>(stages.size()) || !stages[static_cast<size_t>(stageNumber)]) {
        Log::Error("Generator: no stage {} to reset in a level of {} stages", stageNumber, stages.size());
        return;
    }
    const auto slot = static_cast<size_t>(stageNumber);
    Stage* old = stages[slot].Get();
    auto entry = std::find_if(stagePrefabsByExistedStages.begin(), stagePrefabsByExistedStages.end(),
                              [old](const auto& pair) { return pair.first.Get() == old; });
    if (entry == stagePrefabsByExistedStages.end()) {
        Log::Error("Generator: stage {} has no recorded template", stageNumber);
        return;
    }
    // Path, position and key state are read now, because the old stage is destroyed before the new
    // one takes over its entries.
    const std::string path = entry->second;
    const glm::vec3 position = old->GetTransform().Position();
    const bool hadKey = old->IsKeyOnStage();

    auto [prototype, usedPath] = TemplateOrReplacement(nullptr, path);
    if (!prototype) return;  // logged; the old stage stays
    engine::GameObject* object =
        engine::Instantiate(*prototype, position, prototype->GetTransform().Rotation(), &GetTransform());
    Stage* fresh = object ? object->GetComponent<Stage>() : nullptr;
    if (!fresh) return;
    // Only now is the old stage given up: each failure above returns while it still stands.
    DestroyStage(old);
    if (hadKey) fresh->CreateGameKey();
    // Listeners get the new stage as the argument; the generator's own lists are switched to it
    // only in the lines below.
    OnStageReset.Raise(fresh);
    entry->first = engine::Ref<Stage>(fresh);
    entry->second = usedPath;
    // The combined floor already covers this place, so the new stage's own plane is hidden as in
    // the first build.
    if (engine::MeshFilter* plane = fresh->planeMesh.Get()) plane->GetGameObject().SetActive(false);
    stages[slot] = engine::Ref<Stage>(fresh);
}

// ---- level map ----

StageType Generator::LevelLocationOf(int levelNumber) const {
    if (levelNumber >= 0 && levelNumber < static_cast<int>(pregeneratedStages.size())) {
        // Answers from the path lists alone, without loading a template, so it is cheap enough to
        // ask for many levels.
        const auto& paths = pregeneratedStages[static_cast<size_t>(levelNumber)].levelPaths;
        if (!paths.empty()) return StageTypeByPath(paths.front());
    }
    // GetGenerateListNumber would give -1 for an empty list, which must not be used as an index.
    if (generationLevelInfos.empty()) return StageType::Field;
    return GetStageTypeForInfinityLevels(generationLevelInfos[static_cast<size_t>(GetGenerateListNumber(levelNumber))],
                                         levelNumber);
}

std::vector<StageType> Generator::GetStagesForMap(int completedLevel, int& nextLevelIndex) {
    std::vector<StageType> out;
    // With level 10 completed, 4 previous and 3 next levels, this adds levels 8 to 11 and the loop
    // below adds 12 and 13. Near the start negative levels are left out, so the list is shorter:
    // after level 0 it begins with levels 0 and 1.
    for (int level = completedLevel - mapPreviousLevelsCount + 2; level <= completedLevel + 1; ++level) {
        if (level >= 0) out.push_back(LevelLocationOf(level));
    }
    // The last entry so far is the level after the completed one, so its index must be taken
    // before further levels are added. In the example it is 3.
    nextLevelIndex = static_cast<int>(out.size()) - 1;
    for (int level = completedLevel + 2; level <= completedLevel + mapNextLevelsCount; ++level) {
        out.push_back(LevelLocationOf(level));
    }
    return out;
}

// ---- heard events ----

void Generator::OnGameKeyCollected() { PlayerPrefs::SetInt(LAST_LEVEL_WITH_COLLECTED_GAME_KEY, keyLevelNumber); }

void Generator::OnLevelCompleted(LevelType type) {
    // Only a bonus level moves the saved location on, to the one GenerateLevel found for the level
    // behind it. Until then that change of location still counts as open.
    if (type == LevelType::Bonus) PlayerPrefs::SetInt(LAST_COMPLETED_STAGE_TYPE, static_cast<int>(newStageType));
    // Empties the template cache after every kind of level, while refusedPaths_ is kept.
    loadedPrefabs.clear();
}

void Generator::OnCompletedLevelsChanged() {
    // Counts only when the level standing now is a special one, so this must run before
    // ResetGenerator clears the stages.
    if (!FirstStageIsSpecial()) return;
    // The higher count selects the next special level and moves the pregenerated list by one,
    // while the level number saved below starts the wait for the next special level.
    PlayerPrefs::SetInt(COMPLETED_SPECIAL_LEVELS_COUNT, CompletedSpecialLevelsCount() + 1);
    if (const StatisticsManager* statistics = StatisticsManager::Instance()) {
        PlayerPrefs::SetInt(LAST_COMPLETED_LEVEL_NUMBER_IN_SPECIAL_EVENT, statistics->LastCompletedLevel());
    }
}
