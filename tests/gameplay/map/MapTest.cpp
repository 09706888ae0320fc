// The level map built from its shipped template: the strip's layout at x = 3000, the numbers and
// goal sides, the opening flight, scrolling with inertia and springy ends, and the clouds.
#include "../LevelScene.h"

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "gameplay/Generator.h"
#include "gameplay/HelperScripts.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/map/CloudParallax.h"
#include "gameplay/map/Map.h"
#include "gameplay/map/MapBall.h"
#include "gameplay/map/MapCameraController.h"
#include "gameplay/map/MapGenerator.h"
#include "gameplay/map/MapNumber.h"
#include "gameplay/map/MapStage.h"
#include "gameplay/map/MapSwipeController.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class MapTest : public leveltest::LevelScene {
protected:
    MapTest() {
        engine::ui::Screen::SetResolution(1000, 2000);
        events = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        events->SetDragThreshold(0.f);
        subscriptions.push_back(Map::OnBallInNeededPlace.Subscribe([this](bool force) { ballInPlace.push_back(force); }));
        subscriptions.push_back(MapSwipeController::OnSwipeAvailable.Subscribe([this] { ++swipeAvailable; }));
        subscriptions.push_back(MapCameraController::OnCameraReady.Subscribe([this] { ++cameraReady; }));
        subscriptions.push_back(Map::OnMapCreated.Subscribe([this](Map* m) { created.push_back(m); }));
        subscriptions.push_back(Map::OnMapDestroyed.Subscribe([this] { ++destroyed; }));
    }
    ~MapTest() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    // The shipped map, started (one frame), then built by hand.
    Map* Build(int nextLevelIndex, const std::vector<StageType>& types, int startLevelNumber,
               const std::function<void(Map&)>& configure = {}) {
        engine::GameObject* object = engine::Instantiate(Map::kTemplatePath);
        Map* made = object ? object->GetComponent<Map>() : nullptr;
        if (!made) return nullptr;
        if (configure) configure(*made);
        Frame();
        made->GenerateMap(nextLevelIndex, types, startLevelNumber);
        return made;
    }
    static float CameraZ(const Map& m) { return m.CameraController()->GetTransform().Position().z; }
    int SwipeAvailableNow() const { return swipeAvailable; }

    engine::ui::EventSystem* events = nullptr;
    std::vector<bool> ballInPlace;
    int swipeAvailable = 0;
    int cameraReady = 0;
    std::vector<Map*> created;
    int destroyed = 0;
    std::vector<engine::Subscription> subscriptions;
};

constexpr StageType F = StageType::Field;
constexpr StageType W = StageType::Forest;

TEST_F(MapTest, StagesLieEndToEndAlongZAtTheMapsXWithAConnectingPieceBetweenLocations) {
    Map* map = Build(2, {F, F, W, W, F}, 1);
    ASSERT_NE(map, nullptr);
    const auto& stages = map->ExistedStages();
    ASSERT_EQ(stages.size(), 5u);
    std::set<std::string> problems;
    for (size_t k = 0; k < stages.size(); ++k) {
        const MapStage& stage = *stages[k];
        EXPECT_FLOAT_EQ(stage.GetTransform().Position().x, MapGenerator::MAP_X_POSITION) << k;
        EXPECT_FALSE(stage.PlaneRenderer()->GetGameObject().ActiveSelf()) << "the plane went into the merged ground";
        if (k == 0) continue;
        const MapStage& before = *stages[k - 1];
        const float gap = (stage.GetTransform().Position().z - stage.ZSize()) -
                          (before.GetTransform().Position().z + before.ZSize());
        // A change of location puts the connecting piece (6 long) in between; the same location
        // puts the next stage right behind.
        const bool change = stage.StageType() != before.StageType();
        EXPECT_NEAR(gap, change ? 6.f : 0.f, 1e-3f) << "between stages " << k - 1 << " and " << k;
    }
    // The ground holds every plane and both connecting pieces, drawn where the stages are.
    const auto* ground = map->Generator()->groundMeshFilter.Get();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetMesh().SubMeshCount(), 7u);
    const engine::Bounds bounds = ground->GetMesh().GetBounds().Transformed(ground->GetTransform().LocalToWorldMatrix());
    EXPECT_NEAR(bounds.center.x, MapGenerator::MAP_X_POSITION, 1e-3f);
    EXPECT_NEAR(bounds.Min().z, stages.front()->GetTransform().Position().z - stages.front()->ZSize(), 1e-3f);
    EXPECT_NEAR(bounds.Max().z, stages.back()->GetTransform().Position().z + stages.back()->ZSize(), 1e-3f);
}

TEST_F(MapTest, TheReversePieceJoinsTwoLocationsTurned) {
    // Only "Field to Forest" ships; Forest then Field takes it turned about the vertical.
    Map* map = Build(1, {W, F}, 1);
    ASSERT_NE(map, nullptr);
    engine::Transform& generator = map->Generator()->GetTransform();
    const engine::Transform* piece = nullptr;
    for (engine::Transform* child : generator.Children()) {
        if (child->GetGameObject().Name() == "FieldToForest") piece = child;
    }
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(std::abs(piece->EulerAngles().y), 180.f, 1e-3f);
    EXPECT_FLOAT_EQ(piece->Position().x, MapGenerator::MAP_X_POSITION);
}

TEST_F(MapTest, SameLocationStagesTakeEachTemplateBeforeRepeatingOne) {
    // Two templates ship per location. After a change of location the memory starts again, so
    // the first two stages of the new location must differ, whatever the random numbers say (a
    // free pick would match its neighbour in half the seeds). Later picks of a location are free.
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        Map* map = Build(1, {W, F, F, W, W}, 1);
        ASSERT_NE(map, nullptr);
        const auto& stages = map->ExistedStages();
        ASSERT_EQ(stages.size(), 5u);
        EXPECT_NE(stages[1]->GetGameObject().Name(), stages[2]->GetGameObject().Name());
        EXPECT_NE(stages[3]->GetGameObject().Name(), stages[4]->GetGameObject().Name());
        engine::Lifecycle::DestroyImmediate(map->GetGameObject());
        Frame();
    }
}

TEST_F(MapTest, NumbersStandAboveTheirStagesCentredAndGoalsSideByLevelNumber) {
    // Levels 5 to 10: odd numbers keep the goal in line with the ball, 6 and 10 (2 mod 4) shift it
    // left, 8 (a multiple of 4) right; goals before the one ahead of the next level are hidden.
    Map* map = Build(4, {F, F, F, F, F, F}, 5);
    ASSERT_NE(map, nullptr);
    const MapGenerator& generator = *map->Generator();
    const auto& stages = map->ExistedStages();
    const int main = map->CurrentLevelIndex();
    ASSERT_EQ(main, 3);
    std::vector<const MapNumber*> numbers;
    for (engine::Transform* child : map->Generator()->GetTransform().Children()) {
        if (auto* number = child->GetGameObject().GetComponent<MapNumber>()) numbers.push_back(number);
    }
    ASSERT_EQ(numbers.size(), stages.size());
    for (size_t k = 0; k < stages.size(); ++k) {
        const int n = 5 + static_cast<int>(k);
        const MapStage& stage = *stages[k];
        const float expectedShift = n % 2 == 1 ? 0.f : (n % 4 == 2 ? generator.leftXOffset : generator.rightXOffset);
        EXPECT_NEAR(stage.GoalPosition().x - stage.BallPosition().x, expectedShift, 1e-4f) << "level " << n;
        EXPECT_EQ(stage.FootballGoalsTransform()->GetGameObject().ActiveSelf(), static_cast<int>(k) + 1 >= main) << n;

        const MapNumber& number = *numbers[k];
        const glm::vec3 at = number.GetTransform().Position();
        EXPECT_NEAR(glm::length(at - (stage.GetTransform().Position() + generator.numberOffset)), 0.f, 1e-4f) << n;
        const auto& digits = number.ExistedMeshs();
        ASSERT_EQ(digits.size(), std::to_string(n).size()) << n;
        float left = 1e9f, right = -1e9f;
        for (const auto& digit : digits) {
            left = std::min(left, digit->GetTransform().Position().x);
            right = std::max(right, digit->GetTransform().Position().x);
            const std::string material = k == static_cast<size_t>(main) ? generator.nextLevelNumberMaterial
                                                                        : generator.numberDefaultMaterial;
            EXPECT_EQ(digit->GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterials().at(0).Path(), material);
        }
        EXPECT_NEAR((left + right) * 0.5f, at.x, 1e-3f) << "level " << n << " is centred";
        if (digits.size() == 2) EXPECT_GT(right - left, 0.5f) << "digits of " << n << " stand apart";
    }
    // Only the numbers after the player's are watched for scrolling.
    std::vector<int> watched;
    for (const auto& [n, transform] : generator.NumberTransforms()) watched.push_back(n);
    EXPECT_EQ(watched, (std::vector<int>{9, 10}));
}

TEST_F(MapTest, ANumberWithoutItsDigitMeshOrANegativeOneShowsNothingAndSaysSo) {
    Map* map = Build(1, {F}, 1);
    ASSERT_NE(map, nullptr);
    MapNumber* number = nullptr;
    for (engine::Transform* child : map->Generator()->GetTransform().Children()) {
        if (auto* each = child->GetGameObject().GetComponent<MapNumber>()) number = each;
    }
    ASSERT_NE(number, nullptr);
    number->allNumbers.erase(std::remove_if(number->allNumbers.begin(), number->allNumbers.end(),
                                            [](const NumberInfo& info) { return info.number == "7"; }),
                             number->allNumbers.end());
    for (int value : {17, -3}) {
        number->SetNumber(value, "Materials/Map/Number");
        Frame();
        EXPECT_TRUE(number->ExistedMeshs().empty()) << value;
    }
    EXPECT_NE(Problems().find("no digit mesh for '7'"), std::string::npos) << Problems();
    EXPECT_NE(Problems().find("-3 is negative"), std::string::npos) << Problems();
    number->SetNumber(123, "Materials/Map/Number");
    EXPECT_EQ(number->ExistedMeshs().size(), 3u);
}

TEST_F(MapTest, TheOpeningFlightPassesTheGoalsOfTheLevelsSinceAndEndsAtTheNextLevel) {
    // Next level index 5 with the flight 3 levels long, levels from 2: the flight starts at stage
    // 2 (level 4, a multiple of 4: its point moves by +maxOffset) and passes stage 3 (level 5,
    // the last before the next level: unmoved).
    Map* map = Build(5, {F, F, F, F, F, F}, 2);
    ASSERT_NE(map, nullptr);
    const auto& stages = map->ExistedStages();
    EXPECT_EQ(map->BeginStageIndex(), 2);
    EXPECT_EQ(map->CurrentLevelIndex(), 4);
    const auto& points = map->BallPositions();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(glm::length(points[0] - stages[2]->BallPosition()), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(points[1] - (stages[2]->GoalPosition() + glm::vec3(map->maxOffset, 0.f, 0.f))), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(points[2] - stages[3]->GoalPosition()), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(map->NextLevelMapBall()->GetTransform().Position() - stages[4]->BallPosition()), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(map->Kicker()->GetTransform().Position() - stages[2]->BallPosition()), 0.f, 3.f);

    Run(0.5f);
    EXPECT_FALSE(map->Ball()->IsMoveStarted()) << "the kick waits for the start delay";
    float lastZ = map->Ball()->GetTransform().Position().z;
    bool movedForward = true;
    for (int i = 0; i < 60 * 8 && ballInPlace.empty(); ++i) {
        Frame();
        const float z = map->Ball()->GetTransform().Position().z;
        movedForward = movedForward && z >= lastZ - 1e-4f;
        lastZ = z;
    }
    ASSERT_EQ(ballInPlace, std::vector<bool>{false});
    EXPECT_TRUE(movedForward) << "the ball flies forward along the curve";
    EXPECT_TRUE(map->IsAnimationEnded());
    EXPECT_NEAR(glm::length(map->Ball()->GetTransform().Position() - points.back()), 0.f, 1e-3f);
    EXPECT_FALSE(map->Ball()->IsMoveStarted());

    for (int i = 0; i < 60 * 8 && cameraReady == 0; ++i) Frame();
    ASSERT_EQ(cameraReady, 1);
    EXPECT_NEAR(CameraZ(*map), stages[4]->BallPosition().z + map->CameraController()->ballOffset.z, 1e-3f);
    EXPECT_EQ(swipeAvailable, 1);
    EXPECT_EQ(Problems().find("Map"), std::string::npos) << Problems();
}

TEST_F(MapTest, WithNoLevelToFlyOverTheMapIsAtRestAtOnce) {
    Map* map = Build(1, {F, F, F}, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ballInPlace, std::vector<bool>{true});
    EXPECT_EQ(swipeAvailable, 1);
    EXPECT_TRUE(map->IsAnimationEnded());
    EXPECT_EQ(map->BallPositions().size(), 1u);
    Frame();
    EXPECT_EQ(map->NextLevelMapBall(), nullptr) << "the resting ball is gone";
    Run(5.f);
    EXPECT_FALSE(map->Ball()->IsMoveStarted()) << "no kick after the start delay";
}

TEST_F(MapTest, AFlightLongerThanTheCurveTakesStartsLaterAndSaysSo) {
    std::vector<StageType> types(20, F);
    Map* map = Build(18, types, 1, [](Map& m) { m.distanceToFirstLevel = 20; });
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->BallPositions().size(), static_cast<size_t>(HelperScripts::kMaxBezierPoints));
    EXPECT_EQ(map->BeginStageIndex(), 17 - (HelperScripts::kMaxBezierPoints - 1));
    EXPECT_NE(Problems().find("needs more than 12 points"), std::string::npos) << Problems();
}

TEST_F(MapTest, ADragMovesTheCameraLimitedPerEventThenItCoastsAndSpringsBackIntoTheStrip) {
    Map* map = Build(1, {F, F, F, F, F}, 1);
    ASSERT_NE(map, nullptr);
    MapCameraController& camera = *map->CameraController();
    camera.zPositionBy1Drag = 0.1f;
    camera.maxZDistanceByTime = 5.f;
    Frame();
    const float start = CameraZ(*map);

    // 100 pixels up the screen in one event: 10 units asked, 5 allowed, towards -z.
    events->PointerDown({500.f, 800.f});
    Frame();
    events->Drag({500.f, 900.f});
    Frame();
    EXPECT_NEAR(CameraZ(*map), std::max(start - 5.f, camera.MinZAnimationPosition()), 1e-4f);
    // Far past the first level: the drag stops at the drag bound, never beyond.
    for (int i = 0; i < 20; ++i) {
        events->Drag({500.f, 900.f + 100.f * static_cast<float>(i + 1)});
        Frame();
        EXPECT_GE(CameraZ(*map), camera.MinZAnimationPosition() - 1e-4f);
    }
    EXPECT_NEAR(CameraZ(*map), camera.MinZAnimationPosition(), 1e-4f);
    events->PointerUp({500.f, 3000.f});
    Run(2.f);
    EXPECT_NEAR(CameraZ(*map), camera.MinZPosition(), 1e-3f) << "springs back to the first level's rest place";

    // A small drag towards +z inside the strip coasts on the same way after the release.
    events->PointerDown({500.f, 800.f});
    Frame();
    events->Drag({500.f, 780.f});
    Frame();
    const float released = CameraZ(*map);
    events->PointerUp({500.f, 780.f});
    Run(camera.cameraContinueMoveAnimationInfo.duration * 0.5f);
    EXPECT_GT(CameraZ(*map), released + 0.05f) << "inertia carries the camera on";
    Run(3.f);
    EXPECT_GE(CameraZ(*map), camera.MinZPosition() - 1e-3f);
    EXPECT_LE(CameraZ(*map), camera.MaxZPosition() + 1e-3f);

    // Past the far end, the release springs back to the last level.
    for (int i = 0; i < 40; ++i) {
        if (i == 0) events->PointerDown({500.f, 1800.f});
        else events->Drag({500.f, 1800.f - 40.f * static_cast<float>(i)});
        Frame();
    }
    EXPECT_NEAR(CameraZ(*map), camera.MaxZAnimationPosition(), 1e-4f);
    events->PointerUp({500.f, 200.f});
    Run(2.f);
    EXPECT_NEAR(CameraZ(*map), camera.MaxZPosition(), 1e-3f);
}

TEST_F(MapTest, NoDragMovesTheCameraBeforeTheOpeningFlightIsOver) {
    Map* map = Build(3, {F, F, F, F}, 1);
    ASSERT_NE(map, nullptr);
    Frame();
    const float start = CameraZ(*map);
    events->PointerDown({500.f, 800.f});
    Frame();
    events->Drag({500.f, 900.f});
    Frame();
    events->PointerUp({500.f, 900.f});
    Frame();
    EXPECT_FLOAT_EQ(CameraZ(*map), start);
    EXPECT_EQ(swipeAvailable, 0);
}

TEST_F(MapTest, CloudLayersFollowTheCameraByTheirShare) {
    Map* map = Build(1, {F, F, F}, 1);
    ASSERT_NE(map, nullptr);
    const auto* parallax = map->CameraController()->GetGameObject().GetComponent<CloudParallax>();
    ASSERT_NE(parallax, nullptr);
    ASSERT_EQ(parallax->layers.size(), 2u);
    Frame();
    std::vector<float> before;
    for (const auto& layer : parallax->layers) before.push_back(layer.cloudLayer->Position().z);
    engine::Transform& camera = map->CameraController()->GetTransform();
    camera.Translate({0.f, 0.f, 10.f});
    Frame();
    Frame();  // no camera move: the layers stay
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(parallax->layers[i].cloudLayer->Position().z - before[i], 10.f * parallax->layers[i].distanceCoefficient,
                    1e-4f);
    }
}

TEST_F(MapTest, OpeningForTheProgressShowsTheGeneratorsLevelsAndIsHeardAndCounted) {
    const auto* levels = engine::Resources::LoadTemplate(Map::kGeneratorPath)->GetComponent<Generator>();
    const int previous = levels->mapPreviousLevelsCount;
    const int next = levels->mapNextLevelsCount;
    ASSERT_GE(previous, 2);
    constexpr int completed = 6;  // levels 0 to 5 are done; level 6 is the one to play
    Map* map = Map::Open(completed);
    ASSERT_NE(map, nullptr);
    Frame();
    Frame();
    ASSERT_EQ(created, std::vector<Map*>{map});
    // From the levels before the next one to a few after it; the next level's stage is the one
    // at the generator's index less one, and the map numbers levels from 1.
    ASSERT_EQ(map->ExistedStages().size(), static_cast<size_t>(previous + next - 1));
    EXPECT_EQ(map->CurrentLevelIndex(), previous - 2);
    // The numbers after the next level's are watched until they come into sight; once the
    // opening flight has brought the camera to the next level, two of them are.
    for (int i = 0; i < 60 * 15 && cameraReady == 0; ++i) Frame();
    ASSERT_EQ(cameraReady, 1);
    Frame();
    const MapGenerator& generator = *map->Generator();
    EXPECT_EQ(generator.ScrolledLevels(), 2);
    ASSERT_EQ(generator.ScrolledLevels() + static_cast<int>(generator.NumberTransforms().size()), next);
    ASSERT_FALSE(generator.NumberTransforms().empty());
    EXPECT_EQ(generator.NumberTransforms().begin()->first, completed + 2 + generator.ScrolledLevels())
        << "the next level is number " << completed + 1;
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MAP_OPEN"), sent.end());

    engine::Lifecycle::Destroy(map->GetGameObject());
    Frame();
    EXPECT_EQ(destroyed, 1);
    const auto& last = analytics->events.back();
    EXPECT_EQ(last.name, "MAP_CLOSED");
    ASSERT_EQ(last.parameters.count("levels_scrolled"), 1u);
    EXPECT_EQ(last.parameters.at("levels_scrolled").get<double>(), 0.0) << "no level was scrolled to beyond those in sight";
}

}  // namespace
