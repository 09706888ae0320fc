#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/ChallengeStage.h"

#include <vector>

class Arrow;
class Ragdoll;

// A challenge stage won by knocking down every marked opponent within the stage's shots. Each
// marked opponent carries an arrow until it falls.
class HumanShootChallenge : public ChallengeStage {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void FILL_LIST_DEBUG() override;

    int HumansCount() const { return humansCount; }
    int CurrentHumansCount() const { return currentHumansCount; }
    const std::vector<engine::Ref<Arrow>>& Arrows() const { return arrowList; }

    // Editor settings.
    std::vector<engine::Ref<Ragdoll>> humanList;

protected:
    void CheckStageOnComplete() override;

private:
    void OnHumanDown(size_t index);

    std::vector<engine::Ref<Arrow>> arrowList;
    std::vector<int> isHumanDown;  // per entry of humanList
    int humansCount = 0;
    int currentHumansCount = 0;
    std::vector<engine::Subscription> ragdollSubscriptions;
};
