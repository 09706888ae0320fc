#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/CombineInstance.h"
#include "gameplay/StageType.h"
#include "gameplay/map/IntermediateStageInfo.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class MeshFilter;
class Renderer;
}  // namespace engine
class MapStage;

// Lays the map's miniature stages end to end along +z at x = MAP_X_POSITION, with connecting
// pieces between locations, a level number above each stage and one merged ground.
class MapGenerator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // One stage per entry; the stage of entry k shows level startLevelNumber + k, and the one at
    // mainStageIndex is the next level. An empty list, or a location without any stage
    // template, is refused with a logged error (the location takes any template instead).
    std::vector<MapStage*> GenerateMap(const std::vector<StageType>& stageTypes, int mainStageIndex, int startLevelNumber);

    // How many numbers of levels after the player's came within sight of the map camera.
    int ScrolledLevels() const { return scrolledLevels; }
    const std::vector<engine::Ref<MapStage>>& ExistedStages() const { return existedStages; }
    const std::map<int, engine::Ref<engine::Transform>>& NumberTransforms() const { return numberTransforms; }

    static constexpr float MAP_X_POSITION = 3000.f;
    // Where pieces stand while their meshes are taken for the ground.
    static constexpr float kGroundBuildX = 6000.f;

    engine::Ref<engine::Camera> mapCamera;
    std::string numberDefaultMaterial;
    std::string nextLevelNumberMaterial;
    engine::Ref<engine::MeshFilter> groundMeshFilter;
    engine::ResourceRef<engine::GameObject> numberPrefab;
    engine::ResourceRef<engine::GameObject> numberEffectPrefab;
    float intermediateYPosition = -2.5f;
    std::vector<IntermediateStageInfo> intermediateStageInfos;
    std::vector<engine::ResourceRef<engine::GameObject>> stages;
    glm::vec3 numberOffset{0.f};
    float leftXOffset = 0.f;
    float rightXOffset = 0.f;
    // A number within this depth of the map camera counts as seen (world units along its view).
    float seenDepth = 300.f;

private:
    // A template of that location not used since the last change of location, when there is one.
    const engine::ResourceRef<engine::GameObject>* PickTemplate(StageType type);
    void AddIntermediate(StageType previous, StageType next, float& z);
    void AddToGround(const engine::Transform& piece, const engine::Renderer& renderer);
    void PlaceNumbersAndGoals(int mainStageIndex, int startLevelNumber);
    void BuildGround();

    std::vector<engine::Ref<MapStage>> existedStages;
    std::vector<engine::CombineInstance> combineInstances;
    std::vector<std::string> materials;
    std::vector<std::string> notGeneratedMapStages;
    std::map<int, engine::Ref<engine::Transform>> numberTransforms;
    int ourLevelNumber = 0;
    int scrolledLevels = 0;
};
