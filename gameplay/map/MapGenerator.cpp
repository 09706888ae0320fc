/*
 * Builds the map in one walk over the level list, carrying a z edge that each stage and connecting
 * piece pushes forward by its own length. On the way AddToGround collects meshes and materials,
 * which BuildGround afterwards merges into one mesh with one box collider. PlaceNumbersAndGoals
 * runs after the walk over the stages it recorded and fills numberTransforms with the levels
 * beyond the player's. Update then drains that map, counting each number once as it comes near
 * enough to the camera.
 */
#include "gameplay/map/MapGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "gameplay/map/MapNumber.h"
#include "gameplay/map/MapStage.h"

#include <algorithm>

namespace {
// n mod 4 in 0..3, also for negative level numbers.
int Mod4(int n) { return ((n % 4) + 4) % 4; }

// Null means either that the reference does not resolve or that its object has no MapStage, so
// callers also use this as the test for a usable template.
const MapStage* StageOf(const engine::ResourceRef<engine::GameObject>& ref) {
    const engine::GameObject* prototype = ref.Get();
    return prototype ? prototype->GetComponent<MapStage>() : nullptr;
}
}  // namespace

void MapGenerator::Fields(engine::FieldVisitor& v) {
    v.Field("mapCamera", mapCamera);
    v.Field("numberDefaultMaterial", numberDefaultMaterial);
    v.Field("nextLevelNumberMaterial", nextLevelNumberMaterial);
    v.Field("groundMeshFilter", groundMeshFilter);
    v.Field("numberPrefab", numberPrefab);
    v.Field("numberEffectPrefab", numberEffectPrefab);
    v.Field("intermediateYPosition", intermediateYPosition);
    v.Field("intermediateStageInfos", intermediateStageInfos);
    v.Field("stages", stages);
    v.Field("numberOffset", numberOffset);
    v.Field("leftXOffset", leftXOffset);
    v.Field("rightXOffset", rightXOffset);
    v.Field("seenDepth", seenDepth);
}

// Narrows the templates first by location, then to those not picked yet. Despite its name,
// notGeneratedMapStages holds the paths already picked. With templates A, B and C of one location
// and A and B used, C is certain; after that all three are open again. The result points into
// stages, so it is valid only while that vector is unchanged.
const engine::ResourceRef<engine::GameObject>* MapGenerator::PickTemplate(StageType type) {
    std::vector<const engine::ResourceRef<engine::GameObject>*> ofType;
    for (const auto& ref : stages) {
        const MapStage* stage = StageOf(ref);
        if (stage && stage->StageType() == type) ofType.push_back(&ref);
    }
    if (ofType.empty()) {
        engine::Log::Error("{}: no map stage template for location {}; another location's stands in", Name(),
                           static_cast<int>(type));
        // The fallback takes every usable template, whatever its location; null comes back only
        // when there is not one.
        for (const auto& ref : stages) {
            if (StageOf(ref)) ofType.push_back(&ref);
        }
        if (ofType.empty()) return nullptr;
    }
    std::vector<const engine::ResourceRef<engine::GameObject>*> fresh;
    for (const auto* ref : ofType) {
        if (std::find(notGeneratedMapStages.begin(), notGeneratedMapStages.end(), ref->Path()) == notGeneratedMapStages.end())
            fresh.push_back(ref);
    }
    const auto& candidates = fresh.empty() ? ofType : fresh;
    // The size is passed as the upper end, so the index stays in range only because Range leaves
    // that end out.
    const auto* picked = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    notGeneratedMapStages.push_back(picked->Path());
    return picked;
}

// The matrix is taken at the moment of the call, so the piece must already stand at kGroundBuildX.
// Materials are appended in the order in which pieces are added.
void MapGenerator::AddToGround(const engine::Transform& piece, const engine::Renderer& renderer) {
    if (const engine::Mesh* mesh = renderer.GetMesh()) combineInstances.push_back({*mesh, piece.LocalToWorldMatrix()});
    for (const auto& material : renderer.SharedMaterials()) materials.push_back(material.Path());
}

// On entry z is the far edge of the last stage; on return it is the far edge of the piece. When no
// entry fits the pair of locations, z stays as it was and the two stages touch.
void MapGenerator::AddIntermediate(StageType previous, StageType next, float& z) {
    const IntermediateStageInfo* found = nullptr;
    bool turned = false;
    // An entry from A to B also serves a change from B to A, turned half round about y. The loop
    // does not stop at a match, so the last fitting entry wins.
    for (const auto& info : intermediateStageInfos) {
        if (info.from == previous && info.to == next) {
            found = &info;
            turned = false;
        } else if (info.from == next && info.to == previous) {
            found = &info;
            turned = true;
        }
    }
    if (!found) return;
    engine::GameObject* piece = engine::Instantiate(found->meshFilterPrefab.Path(), &GetTransform());
    auto* renderer = piece ? piece->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) {
        engine::Log::Error("{}: connecting piece '{}' has no mesh renderer; left out", Name(), found->meshFilterPrefab.Path());
        return;
    }
    engine::Transform& transform = piece->GetTransform();
    if (turned) transform.SetEulerAngles({0.f, 180.f, 0.f});
    // Read after the turn, since the bounds are those of the piece as it now stands.
    const float half = renderer->GetBounds().extents.z;
    transform.SetPosition({kGroundBuildX, intermediateYPosition, z + half});
    AddToGround(transform, *renderer);
    // The merged ground holds this piece's mesh, so its own renderer is switched off; the object
    // itself then moves to the map's x.
    renderer->SetEnabled(false);
    transform.SetPosition({MAP_X_POSITION, intermediateYPosition, z + half});
    // Extents are half sizes. With z at 100 and an extent of 5, the piece is centred at 105 and z
    // becomes 110.
    z += half + renderer->GetBounds().extents.z;
}

std::vector<MapStage*> MapGenerator::GenerateMap(const std::vector<StageType>& stageTypes, int mainStageIndex,
                                                 int startLevelNumber) {
    notGeneratedMapStages.clear();
    scrolledLevels = 0;
    existedStages.clear();
    numberTransforms.clear();
    combineInstances.clear();
    materials.clear();
    std::vector<MapStage*> out;
    if (stageTypes.empty()) {
        engine::Log::Error("{}: a map of no levels asked for; nothing built", Name());
        return out;
    }

    StageType previous = stageTypes.front();
    // This pick only supplies the starting z and is not instantiated. It still counts as used, so
    // the first stage takes a different template when its location has one.
    const auto* first = PickTemplate(previous);
    float z = first ? StageOf(*first)->ZSize() : 0.f;
    for (size_t k = 0; k < stageTypes.size(); ++k) {
        if (k > 0 && stageTypes[k] != previous) {
            AddIntermediate(previous, stageTypes[k], z);
            // Repeats are avoided within a run of one location only, so the list starts afresh at
            // each change.
            notGeneratedMapStages.clear();
        }
        const auto* picked = PickTemplate(stageTypes[k]);
        engine::GameObject* object = picked ? engine::Instantiate(picked->Path(), &GetTransform()) : nullptr;
        MapStage* stage = object ? object->GetComponent<MapStage>() : nullptr;
        if (!stage) {
            engine::Log::Error("{}: map stage {} cannot be made; the map ends before it", Name(), k);
            // The stages made so far are kept and still get numbers and ground, so the returned
            // list can be shorter than stageTypes.
            break;
        }
        const float half = stage->ZSize();
        // ZSize is half the length: with z at 30 and a half of 10, the stage is centred at 40 and
        // the next one starts at 50.
        stage->GetTransform().SetPosition({MAP_X_POSITION, 0.f, z + half});
        if (engine::Renderer* plane = stage->PlaneRenderer()) {
            engine::Transform& planeTransform = plane->GetTransform();
            const glm::vec3 at = planeTransform.Position();
            // Only x changes, so the plane keeps its height and its place along the strip in the
            // merged mesh. The move has to come before AddToGround, which records the matrix.
            planeTransform.SetPosition({kGroundBuildX, at.y, at.z});
            AddToGround(planeTransform, *plane);
            plane->GetGameObject().SetActive(false);
        }
        existedStages.emplace_back(stage);
        out.push_back(stage);
        previous = stageTypes[k];
        z += half + stage->ZSize();
    }

    // Has to be set before PlaceNumbersAndGoals, which compares against it. Starting at level 5
    // with main index 2, the player's level is 7 and numbers from 8 on are tracked.
    ourLevelNumber = startLevelNumber + mainStageIndex;
    PlaceNumbersAndGoals(mainStageIndex, startLevelNumber);
    BuildGround();
    return out;
}

void MapGenerator::PlaceNumbersAndGoals(int mainStageIndex, int startLevelNumber) {
    PoolManager* pool = PoolManager::Instance();
    for (size_t i = 0; i < existedStages.size(); ++i) {
        MapStage* stage = existedStages[i].Get();
        if (!stage) continue;
        const int k = static_cast<int>(i);
        const int n = startLevelNumber + k;
        engine::GameObject* numberObject = numberPrefab.Empty() ? nullptr : engine::Instantiate(numberPrefab.Path(), &GetTransform());
        MapNumber* number = numberObject ? numberObject->GetComponent<MapNumber>() : nullptr;

        if (engine::Transform* goal = stage->FootballGoalsTransform()) {
            float x = stage->BallPosition().x;
            // Odd levels have the goal in line with the ball; even ones alternate between the two
            // offsets. Levels 5, 6, 7 and 8 get none, leftXOffset, none and rightXOffset.
            if (n % 2 == 0) x += Mod4(n) == 2 ? leftXOffset : rightXOffset;
            const glm::vec3 at = goal->Position();
            goal->SetPosition({x, at.y, at.z});
            // Goals show from the stage just before the main one onwards: with main index 2,
            // stages 0 has none and stages 1, 2 and later have theirs.
            goal->GetGameObject().SetActive(k + 1 >= mainStageIndex);
        }
        if (!number) {
            engine::Log::Error("{}: number template '{}' has no number; level {} shows none", Name(), numberPrefab.Path(), n);
            continue;
        }
        engine::Transform& numberTransform = number->GetTransform();
        numberTransform.SetPosition(stage->GetTransform().Position() + numberOffset);
        if (k == mainStageIndex && pool && !numberEffectPrefab.Empty()) {
            // Popped after the number has been placed, because the effect takes the number's
            // position and becomes its child.
            if (auto* effect = pool->Pop<EffectHandler>(numberEffectPrefab.Get(), numberTransform.Position(), &numberTransform))
                effect->PlayLoopingEffect(true);
        }
        number->SetNumber(n, k == mainStageIndex ? nextLevelNumberMaterial : numberDefaultMaterial);
        if (n > ourLevelNumber) numberTransforms[n] = engine::Ref<engine::Transform>(&numberTransform);
    }
}

void MapGenerator::BuildGround() {
    engine::MeshFilter* filter = groundMeshFilter.Get();
    if (!filter) {
        engine::Log::Error("{}: no ground to merge the map's pieces into", Name());
        return;
    }
    engine::Mesh ground = engine::Mesh::Combine(combineInstances);
    // The bounds are copied out first, because the next line moves the mesh away.
    const engine::Bounds bounds = ground.GetBounds();
    filter->SetMesh(std::move(ground));
    engine::GameObject& object = filter->GetGameObject();
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    auto* collider = object.GetComponent<engine::BoxCollider>();
    if (!collider) collider = object.AddComponent<engine::BoxCollider>();
    collider->SetCenter(bounds.center);
    collider->SetSize(bounds.Size());
}

void MapGenerator::Update() {
    const engine::Camera* camera = mapCamera.Get();
    if (!camera || numberTransforms.empty()) return;
    const engine::Transform& view = camera->GetTransform();
    for (auto it = numberTransforms.begin(); it != numberTransforms.end();) {
        const engine::Transform* number = it->second.Get();
        // Depth is the distance along the camera's view direction, so a sideways offset does not
        // count. A number that no longer exists gets a depth just past the limit and is never
        // counted.
        const float depth = number ? glm::dot(number->Position() - view.Position(), view.Forward()) : seenDepth + 1.f;
        // With seenDepth at 300, a number 350 ahead waits and one at 300 counts. One behind the
        // camera has a negative depth and counts too.
        if (number && depth <= seenDepth) {
            ++scrolledLevels;
            engine::Log::Info("Map: levels scrolled {}", scrolledLevels);
            // Erasing keeps a number from being counted again; erase returns the next entry, so
            // the loop must not advance as well.
            it = numberTransforms.erase(it);
        } else {
            ++it;
        }
    }
}
