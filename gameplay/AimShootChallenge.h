#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/ChallengeStage.h"

#include <vector>

class TargetCircle;

// A challenge stage won by hitting its target circles in their order, one shown at a time. A
// shot that hits the shown target puts the ball back for the next; a shot that misses loses.
class AimShootChallenge : public ChallengeStage {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void FILL_LIST_DEBUG() override;

    int TargetsCount() const { return targetsCount; }
    int CurrentTargetsCount() const { return currentTargetsCount; }

    static inline engine::Event<> OnAimTargetsCountChanged;

    // Editor settings, in hitting order.
    std::vector<engine::Ref<TargetCircle>> targetList;

protected:
    void CheckStageOnComplete() override;

private:
    void OnTargetHit();
    TargetCircle* TargetAt(int index) const;

    int targetsCount = 0;
    int currentTargetsCount = 0;
    bool isCollisionInTarget = false;
    std::vector<engine::Subscription> targetSubscriptions;
};
