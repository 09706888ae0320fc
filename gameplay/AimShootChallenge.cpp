/*
 * Runs the targets as a countdown over targetList. Awake hides them and subscribes to their hits,
 * Start shows the first, and each hit hides the current one and shows the next. The shot's outcome
 * is settled later in CheckStageOnComplete, from the remaining count and the hit flag.
 */
#include "gameplay/AimShootChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/TargetCircle.h"

void AimShootChallenge::Fields(engine::FieldVisitor& v) {
    ChallengeStage::Fields(v);
    v.Field("targetList", targetList);
}

void AimShootChallenge::Awake() {
    SetChallengeType(::ChallengeType::AimShoot);
    ChallengeStage::Awake();
    targetsCount = static_cast<int>(targetList.size());
    currentTargetsCount = targetsCount;
    for (const auto& target : targetList) {
        if (!target) continue;
        // The handler is not told which target was hit; the counters decide which one is current.
        targetSubscriptions.push_back(target->OnTargetCollision.Subscribe([this] { OnTargetHit(); }));
        target->Hide();
    }
}

void AimShootChallenge::Start() {
    if (TargetCircle* first = TargetAt(0)) first->Show();
    else engine::Log::Error("{}: an aim challenge without a first target", Name());
    isCollisionInTarget = false;
}

void AimShootChallenge::OnDestroy() {
    targetSubscriptions.clear();
    ChallengeStage::OnDestroy();
}

TargetCircle* AimShootChallenge::TargetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(targetList.size())) return nullptr;
    return targetList[static_cast<size_t>(index)].Get();
}

void AimShootChallenge::OnTargetHit() {
    // Hits after the last target must not push the count below zero.
    if (currentTargetsCount <= 0) return;
    // Targets already hit equal the index of the shown one: with 3 targets and 2 left, it is index
    // 1.
    const int current = targetsCount - currentTargetsCount;
    if (TargetCircle* target = TargetAt(current)) target->Hide();
    --currentTargetsCount;
    if (TargetCircle* next = TargetAt(current + 1)) next->Show();
    isCollisionInTarget = true;
    OnAimTargetsCountChanged.Raise();
    if (targetsCount > 0) SetStageProgress(float(targetsCount - currentTargetsCount) / float(targetsCount));
    ShowEmojiOnTarget();
}

void AimShootChallenge::CheckStageOnComplete() {
    // Clearing isShot makes one shot count for one verdict.
    if (!isShot) return;
    isShot = false;
    if (currentTargetsCount <= 0) {
        StageCompleted();
    } else if (isCollisionInTarget) {
        TryResetLevel();
        // Without this reset, a later miss would still count as a hit.
        isCollisionInTarget = false;
    } else {
        StageLose();
    }
}

void AimShootChallenge::FILL_LIST_DEBUG() {
    targetList.clear();
    for (TargetCircle* target : GetGameObject().GetComponentsInChildren<TargetCircle>(true)) targetList.emplace_back(target);
}
