#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "gameplay/Stage.h"

// The stage of a bonus level: a budget of shots, coins for every goal, and the ball put back
// after each shot until the budget is spent. The shot that spends it ends the stage, goal or not.
class BonusStage : public Stage {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetBall(Ball* ball) override;
    // Judges the shot that just ended: the ball goes back while shots are left, else the stage
    // completes.
    void CheckStage();

    int ShotsCount() const { return shotsCount; }
    int CurrentShotsCount() const { return currentShotsCount; }

    static inline engine::Event<Stage*> OnNeedResetLevel;
    static inline engine::Event<> OnShot;
    // (the ball's position, coins for the goal plus the coins of that shot)
    static inline engine::Event<glm::vec3, int> OnBonusGoal;

    // Editor settings.
    int shotsCount = 0;
    int coinsCountForGoal = 0;

protected:
    void Coin_OnCoinCollected(Coin* coin) override;
    void FootballGoals_OnGoal(const glm::vec3& position) override;

private:
    int currentShotsCount = 0;
    int addedCoinsFor1Time = 0;
    bool isEventSend = false;

    engine::Subscription ballShot;
    engine::Subscription ballStopped;
};
