/*
 * Settles the stage at most once per shot: a goal runs the check at once, and the check clears
 * `isShot`, so later calls return early.
 */
#include "gameplay/UsualSequenceChallenge.h"

void UsualSequenceChallenge::Awake() {
    SetChallengeType(::ChallengeType::UsualSequence);
    ChallengeStage::Awake();
}

void UsualSequenceChallenge::FootballGoals_OnGoal(const glm::vec3&) {
    if (isGoal) return;
    isGoal = true;
    CheckStageOnComplete();
}

void UsualSequenceChallenge::CheckStageOnComplete() {
    if (!isShot) return;
    isShot = false;
    if (isGoal) StageCompleted();
    else StageLose();
}
