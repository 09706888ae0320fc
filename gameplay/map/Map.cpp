/*
 * Opens the level map, builds its strip of stages and runs the opening flight of the ball. Open
 * works out which levels to show and leaves them in `pending`; Start makes the kicker and
 * schedules the kick; the first Update builds the stages and the points of the flight. The kick
 * then moves the ball along a curve through those points, and the end of the flight raises
 * OnBallInNeededPlace. `isAnimationEnded` is shared by all these steps: once set, no kick or
 * flight can start.
 */
#include "gameplay/map/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "gameplay/Generator.h"
#include "gameplay/HelperScripts.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/map/MapBall.h"
#include "gameplay/map/MapCameraController.h"
#include "gameplay/map/MapGenerator.h"
#include "gameplay/map/MapStage.h"

#include <algorithm>

void Map::Fields(engine::FieldVisitor& v) {
    v.Field("generator", generator);
    v.Field("ball", ball);
    v.Field("nextLevelMapBall", nextLevelMapBall);
    v.Field("mapCameraController", mapCameraController);
    v.Field("playerAnimationPrefab", playerAnimationPrefab);
    v.Field("distanceToFirstLevel", distanceToFirstLevel);
    v.Field("ballMoveAnimationInfo", ballMoveAnimationInfo);
    v.Field("maxOffset", maxOffset);
    v.Field("delayForStart", delayForStart);
}

Map* Map::Open(int completedLevel, const std::string& templatePath, const std::string& generatorPath) {
    engine::GameObject* levels = engine::Instantiate(generatorPath);
    ::Generator* source = levels ? levels->GetComponent<::Generator>() : nullptr;
    if (!source) {
        engine::Log::Error("Map: no level generator at '{}'; the map is not opened", generatorPath);
        if (levels) engine::Lifecycle::Destroy(*levels);
        return nullptr;
    }
    int nextLevelIndex = 0;
    const int completed = std::max(completedLevel, 0);
    if (completedLevel < 0) engine::Log::Error("Map: completed levels {} is negative; the map opens at the first level", completedLevel);
    Request request;
    // The level generator is instantiated only to be asked for these values and is destroyed
    // below. The call also fills `nextLevelIndex`, which counts from 1 within the returned list.
    request.stageTypes = source->GetStagesForMap(completed, nextLevelIndex);
    // The list starts at the level before the next one (or the next one itself at the start),
    // and the map numbers levels from 1.
    const int firstLevel = std::max(completed - source->mapPreviousLevelsCount + 2, 0);
    // With 10 completed levels and a `mapPreviousLevelsCount` of 3, firstLevel is 9 and the strip
    // starts at number 10. For a new player the max keeps firstLevel at 0, so the numbers start at
    // 1.
    request.startLevelNumber = firstLevel + 1;
    request.nextLevelIndex = nextLevelIndex;
    engine::Lifecycle::Destroy(*levels);

    engine::GameObject* object = engine::Instantiate(templatePath);
    Map* map = object ? object->GetComponent<Map>() : nullptr;
    if (!map) {
        engine::Log::Error("Map: template '{}' has no map; the map is not opened", templatePath);
        if (object) engine::Lifecycle::Destroy(*object);
        return nullptr;
    }
    map->pending = std::move(request);
    return map;
}

void Map::Start() {
    engine::GameObject* kicker =
        playerAnimationPrefab.Empty() ? nullptr : engine::Instantiate(playerAnimationPrefab.Path(), &GetTransform());
    playerAnimation = kicker ? kicker->GetComponentInChildren<PlayerAnimation>() : nullptr;
    if (!playerAnimation) engine::Log::Error("{}: no kicker from '{}'; the ball flies at the start", Name(), playerAnimationPrefab.Path());
    // Goes out before Update builds a map made by Open, so listeners find no stages in it yet.
    OnMapCreated.Raise(this);
    AnalyticsManager::LogEvent("MAP_OPEN");
    engine::Sequence start = engine::TweenManager::CreateSequence();
    start.AppendInterval(std::max(delayForStart, 0.f));
    start.AppendCallback([this] {
        // The flag may be set during the delay, when the map stayed empty or the ball had no level
        // to pass; then there is nothing to kick.
        if (isAnimationEnded) return;
        // The ball leaves when the kicker's animation reports the hit; without a kicker it leaves
        // as soon as the delay is over.
        if (PlayerAnimation* kick = playerAnimation.Get()) kick->StartMoveAnimation([this] { Player_OnHit(); });
        else Player_OnHit();
    });
    start.SetTarget(this);
}

void Map::Update() {
    if (!pending) return;
    // Building waits for Update because it places the kicker, which Start creates. The request is
    // taken out and cleared first, so it is built once.
    Request request = std::move(*pending);
    pending.reset();
    GenerateMap(request.nextLevelIndex, request.stageTypes, request.startLevelNumber);
}

// Gives null for an index outside the strip, so the stage before the first one can be asked for
// without a check.
MapStage* Map::StageAt(int index) const {
    if (index < 0 || index >= static_cast<int>(existedStages.size())) return nullptr;
    return existedStages[static_cast<size_t>(index)].Get();
}

void Map::GenerateMap(int nextLevelIndex, const std::vector<StageType>& stageTypes, int startLevelNumber) {
    const int count = static_cast<int>(stageTypes.size());
    if (count == 0 || !generator) {
        engine::Log::Error("{}: {}; the map stays empty", Name(), count == 0 ? "no levels to show" : "no map generator");
        // Marks the animation as over, so the kick scheduled in Start does nothing on an empty
        // map.
        isAnimationEnded = true;
        return;
    }
    if (nextLevelIndex < 1 || nextLevelIndex > count) {
        const int clamped = std::clamp(nextLevelIndex, 1, count);
        engine::Log::Error("{}: next level index {} is outside the {} levels shown; {} is used", Name(), nextLevelIndex,
                           count, clamped);
        nextLevelIndex = clamped;
    }
    currentLevelIndex = nextLevelIndex - 1;
    ballPositions.clear();
    existedStages.clear();
    for (MapStage* stage : generator->GenerateMap(stageTypes, currentLevelIndex, startLevelNumber)) existedStages.emplace_back(stage);
    // The generator may return fewer stages than asked for. Past this check, every index up to the
    // next level's lies inside the strip.
    if (currentLevelIndex >= static_cast<int>(existedStages.size())) {
        engine::Log::Error("{}: the next level's stage was not built; the map stays still", Name());
        isAnimationEnded = true;
        return;
    }

    // A next level index of 6 and a distance of 3 give a begin stage of 3 and a current stage of
    // 5, so the ball passes the goals of stages 3 and 4. Near the start of the strip the flight is
    // shortened to begin at stage 0.
    beginStageIndex = std::max(nextLevelIndex - distanceToFirstLevel, 0);
    // The flight's points are the ball's start and one per level passed; the curve takes no more
    // than its limit, so a longer flight starts later.
    const int passedLimit = HelperScripts::kMaxBezierPoints - 1;
    if (currentLevelIndex - beginStageIndex > passedLimit) {
        const int begin = currentLevelIndex - passedLimit;
        engine::Log::Error("{}: a flight over {} levels needs more than {} points; it starts {} levels back", Name(),
                           currentLevelIndex - beginStageIndex, HelperScripts::kMaxBezierPoints, passedLimit);
        beginStageIndex = begin;
    }
    for (int k = beginStageIndex; k < currentLevelIndex; ++k) {
        const int n = startLevelNumber + k;
        float side = 0.f;
        // Even-numbered levels bend the path sideways, by turns: with a `maxOffset` of 10, level 6
        // goes to x - 10, level 8 to x + 10, and level 7 stays straight. The last goal gets no
        // offset, so the flight ends exactly on it. Adding 4 before the second remainder keeps the
        // result non-negative for negative numbers.
        if (k != currentLevelIndex - 1 && n % 2 == 0) side = ((n % 4) + 4) % 4 == 0 ? 1.f : -1.f;
        ballPositions.push_back(StageAt(k)->GoalPosition() + side * maxOffset * glm::vec3(1.f, 0.f, 0.f));
    }

    // Must come before the camera setup and the curve's first point below, which both read the
    // position this gives the ball.
    SetOnNewStage(beginStageIndex);
    if (MapBall* resting = nextLevelMapBall.Get()) resting->SetOnNewStage(*StageAt(currentLevelIndex));
    const MapStage* first = StageAt(0);
    const MapStage* last = existedStages.back().Get();
    if (MapCameraController* camera = mapCameraController.Get()) {
        // The camera also gets the two ends of the strip: half a stage before the first stage's
        // position and half a stage beyond the last one's. A stage 20 long at z = 0 starts at -10.
        camera->SetBeginInfo(ball ? ball->GetTransform().Position() : StageAt(beginStageIndex)->BallPosition(),
                             first->GetTransform().Position().z - 0.5f * first->ZSize(),
                             last->GetTransform().Position().z + 0.5f * last->ZSize());
    }
    ballPositions.insert(ballPositions.begin(), ball ? ball->GetTransform().Position() : StageAt(beginStageIndex)->BallPosition());

    // Only the start point means no level was passed, as when the next level is the first one
    // shown. The ball already stands on its stage, so the map reports that at once with true, and
    // the second ball resting there is removed.
    if (ballPositions.size() == 1) {
        OnBallInNeededPlace.Raise(true);
        isAnimationEnded = true;
        if (MapBall* resting = nextLevelMapBall.Get()) engine::Lifecycle::Destroy(resting->GetGameObject());
    }
}

// With `isBallToo` false only the kicker moves; the end of the flight uses this, as the ball has
// arrived by then.
void Map::SetOnNewStage(int stageIndex, bool isBallToo) {
    MapStage* stage = StageAt(stageIndex);
    if (!stage) return;
    if (isBallToo && ball) ball->SetOnNewStage(*stage);
    if (PlayerAnimation* kicker = playerAnimation.Get()) kicker->ChangeBallPosition(stage->BallPosition());
}

void Map::Player_OnHit() {
    if (isAnimationEnded) return;
    if (existedStages.empty() || ballPositions.empty()) {
        engine::Log::Error("{}: the kick came before the map was built; the map stays still", Name());
        isAnimationEnded = true;
        return;
    }
    const MapStage* previous = StageAt(currentLevelIndex - 1);
    const MapStage* next = StageAt(currentLevelIndex);
    if (MapCameraController* camera = mapCameraController.Get(); camera && previous && next)
        camera->StartMove(previous->BallPosition(), next->BallPosition());
    if (MapBall* flying = ball.Get()) flying->StartMove();

    // The tween callbacks go through a Ref and look the map up again on each call, so they do
    // nothing once it is gone.
    engine::Ref<Map> self(this);
    engine::Tween flight = engine::TweenManager::To([] { return 0.f; },
                                                    [self](float t) {
                                                        Map* map = self.Get();
                                                        if (map && map->ball)
                                                            map->ball->GetTransform().SetPosition(
                                                                HelperScripts::GetBezierPositionForTime(t, map->ballPositions));
                                                    },
                                                    1.f, std::max(ballMoveAnimationInfo.duration, 0.f));
    flight.SetEase(ballMoveAnimationInfo.curve).SetTarget(this);
    flight.OnComplete([self] {
        Map* map = self.Get();
        if (!map) return;
        // The ball is released and the kicker moved up before the flag and the event, so listeners
        // find the map in its final state. False tells them that a flight took place.
        if (MapBall* flying = map->ball.Get()) flying->StopMove();
        map->SetOnNewStage(map->currentLevelIndex, false);
        map->isAnimationEnded = true;
        OnBallInNeededPlace.Raise(false);
    });
}

void Map::OnDestroy() {
    // The start delay and the flight both have the map as their target, so this one call ends
    // whichever is running.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // Two numbers after the player's are in sight when the map opens; the count is of the
    // levels scrolled to beyond those, never below none.
    const int scrolled = generator ? std::max(generator->ScrolledLevels() - 2, 0) : 0;
    // If 5 levels were scrolled the event carries 3; with 2 or fewer, or no generator, it carries
    // 0.
    AnalyticsManager::LogEvent("MAP_CLOSED", {CustomParameter("levels_scrolled", scrolled)});
    OnMapDestroyed.Raise();
}
