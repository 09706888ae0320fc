#pragma once

#include "gameplay/ChallengeStage.h"

// A challenge stage won by a goal with its shot; a shot without a goal loses.
class UsualSequenceChallenge : public ChallengeStage {
public:
    void Awake() override;

    bool IsGoal() const { return isGoal; }

protected:
    void FootballGoals_OnGoal(const glm::vec3& position) override;
    void CheckStageOnComplete() override;

private:
    bool isGoal = false;
};
