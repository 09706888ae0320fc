/*
 * Bends a base curve by how far one pointer has moved since its drag began. Level and stage events
 * choose the base through TryChangeBezieCurve; the begin of a drag records the pointer and its
 * start point, each accepted move rebuilds the current curve and announces it, and the release
 * announces the last curve built. Awake has to run before the first drag, because it reads the
 * resolution that turns pixels into screen fractions.
 */
#include "gameplay/BezieControll.h"

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <cmath>

namespace {
// A drag longer than `max` along one axis counts as `max`, keeping its sign (0 counts as positive).
float ClampAxis(float delta, float max) {
    // With max 0.2, a delta of -0.5 becomes -0.2 and a delta of 0.1 stays as it is.
    if (std::abs(delta) <= max) return delta;
    return delta < 0.f ? -max : max;
}

// The share of `max` that the drag uses, from 0 to 1 and without its sign: -0.1 of 0.2 gives 0.5.
// A zero `max` gives 0 instead of a division by zero.
float Strength(float delta, float max) { return max == 0.f ? 0.f : std::min(std::abs(delta) / max, 1.f); }
}  // namespace

void BezieControll::Fields(engine::FieldVisitor& v) {
    v.Field("bezieCurve", bezieCurve);
    v.Field("bonusLevelBezieCurve", bonusLevelBezieCurve);
    v.Field("usualSequenceChallengeCurve", usualSequenceChallengeCurve);
    v.Field("maxXOffset", maxXOffset);
    v.Field("maxYOffset", maxYOffset);
    v.Field("minOffset", minOffset);
    v.Field("ballTransform", ballTransform);
    v.Field("x2", x2);
    v.Field("z2", z2);
    v.Field("x3", x3);
    v.Field("z3", z3);
    v.Field("x2Angle", x2Angle);
    v.Field("z2Angle", z2Angle);
    v.Field("x3Angle", x3Angle);
    v.Field("z3Angle", z3Angle);
}

void BezieControll::Awake() {
    ReadResolution();
    // Serves as the base until the first level or stage event picks another.
    startBezieCurve = bezieCurve;
    levelCreated = LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>& stages) {
        TryChangeBezieCurve(stages.empty() ? nullptr : stages.front());
    });
    nextStageReady = Level::OnNextStageReady.Subscribe([this](Stage* stage) { TryChangeBezieCurve(stage); });
}

void BezieControll::ReadResolution() {
    resolution = {float(engine::ui::Screen::Width()), float(engine::ui::Screen::Height())};
    // Drag positions are divided by the screen size; a size of zero would turn them into infinities.
    if (!(resolution.x > 0.f) || !(resolution.y > 0.f)) {
        engine::Log::Error("{}: screen size {}x{} is not usable; the shot area assumes {}x{}", Name(), resolution.x,
                           resolution.y, engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
        resolution = {float(engine::ui::Screen::kDefaultWidth), float(engine::ui::Screen::kDefaultHeight)};
    }
}

// The event system stops sending the drag when input is switched off; the next drag starts anew.
void BezieControll::OnDisable() { isDragStarted = false; }

bool BezieControll::IsFromDragPointer(const engine::ui::PointerEventData& eventData) const {
    return isDragStarted && eventData.pointerId == dragPointerId;
}

void BezieControll::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    // A second finger on the shot area does not take over the drag of the first.
    if (isDragStarted && eventData.pointerId != dragPointerId) return;
    // The same pointer may begin again without a release; its start point is then simply taken
    // anew.
    isDragStarted = true;
    dragPointerId = eventData.pointerId;
    beginDragPoint = ToScreenFraction(eventData.position);
    currentBezieCurve = BezieCurve{};
    // Only the sideways part of the base is kept until the first move, which replaces both
    // offsets. A release without any move sends this curve.
    currentBezieCurve.offsetForSecond = {startBezieCurve.offsetForSecond.x, 0.f, 0.f};
    currentBezieCurve.offsetForThird = {startBezieCurve.offsetForThird.x, 0.f, 0.f};
    currentBezieCurve.yOffsetEnd = startBezieCurve.yOffsetEnd;
}

void BezieControll::OnDrag(engine::ui::PointerEventData& eventData) {
    // Without its begin there is no start point to measure the drag from.
    if (!IsFromDragPointer(eventData)) return;
    const BezieCurve& start = startBezieCurve;
    // Each move starts again from the base, so the bend follows the whole drag and does not add up
    // from one notification to the next. A drag that is too short announces the plain base
    // offsets.
    currentBezieCurve.offsetForSecond = start.offsetForSecond;
    currentBezieCurve.offsetForThird = start.offsetForThird;

    const glm::vec2 point = ToScreenFraction(eventData.position);
    float dx = point.x - beginDragPoint.x;
    float dy = point.y - beginDragPoint.y;
    const bool longEnough = std::sqrt(dx * dx + dy * dy) >= minOffset;
    bool isAvailable = longEnough;
    if (longEnough) {
        dx = ClampAxis(dx, maxXOffset);
        dy = ClampAxis(dy, maxYOffset);
        const float cx = Strength(dx, maxXOffset);
        const float cy = Strength(dy, maxYOffset);
        // The strengths carry no sign, so the direction comes back here. It mirrors x only: with a
        // base x of 0 and offsets of 2 and 1, a drag to the right gives -3 and one to the left
        // gives 3, while z gets the same sum both ways.
        const float side = point.x - beginDragPoint.x >= 0.f ? 1.f : -1.f;
        currentBezieCurve.offsetForSecond = {
            start.offsetForSecond.x - side * (x2.GetOffsetByForce(cx) + x2Angle.GetOffsetByForce(cy)), 0.f,
            start.offsetForSecond.z + z2.GetOffsetByForce(cx) + z2Angle.GetOffsetByForce(cy)};
        currentBezieCurve.offsetForThird = {
            start.offsetForThird.x - side * (x3.GetOffsetByForce(cx) + x3Angle.GetOffsetByForce(cy)), 0.f,
            start.offsetForThird.z + z3.GetOffsetByForce(cx) + z3Angle.GetOffsetByForce(cy)};
        // Clamping can shorten the drag, so the length is tested again. With maxXOffset 0.1 and
        // minOffset 0.15, a level drag of 0.3 passes the first test but counts as 0.1 here and is
        // announced as not available.
        isAvailable = std::sqrt(dx * dx + dy * dy) >= minOffset;
    }
    OnBallDrag.Raise(isAvailable, currentBezieCurve);
}

void BezieControll::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (!IsFromDragPointer(eventData)) return;
    // The flag is measured at the release position, while the curve stays as the last move left
    // it.
    const bool isAvailable = glm::length(ToScreenFraction(eventData.position) - beginDragPoint) >= minOffset;
    // Listeners may start a new drag from the event; this one is over before they run.
    isDragStarted = false;
    // Listeners get a reference, and a drag begun by one of them resets currentBezieCurve; the
    // copy keeps this shot unchanged for the listeners after it.
    const BezieCurve shot = currentBezieCurve;
    OnShot.Raise(isAvailable, shot);
}

void BezieControll::TryChangeBezieCurve(const Stage* stage) {
    if (stage && stage->StageSettings()) {
        startBezieCurve = stage->StageSettings()->bezieCurve;
        return;
    }
    // Without a manager the level counts as LevelType::Game and takes bezieCurve. The Challenge
    // branch can therefore use `manager` without a test.
    const LevelManager* manager = LevelManager::Instance();
    const LevelType levelType = manager ? manager->CurrentLevelType() : LevelType::Game;
    if (levelType == LevelType::Challenge) {
        const bool usualSequence = manager->CurrentChallengeType() == ChallengeType::UsualSequence;
        startBezieCurve = usualSequence ? usualSequenceChallengeCurve : bezieCurve;
    } else if (levelType == LevelType::Bonus) {
        startBezieCurve = bonusLevelBezieCurve;
    } else {
        startBezieCurve = bezieCurve;
    }
}
