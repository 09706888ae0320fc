#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/Stage.h"

// A stage of a challenge level. It counts the shots made on it, judges each shot once when the
// ball stops or leaves the field (the kinds give the rule), can ask for the ball to be put back,
// and gives one more shot on a revive. A new shot opens the stage again, so it can be lost,
// revived and then completed.
class ChallengeStage : public Stage {
public:
    // Wait between a judged shot (or a revive) and the ball put back on the stage.
    static constexpr float kResetDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetBall(Ball* ball) override;
    void OnBallOnNewStage(Stage* stage) override;

    ::ChallengeType ChallengeType() const { return challengeType; }
    int ShotCount() const { return shotCount; }
    bool IsShot() const { return isShot; }

    // Editor tool; the kinds with a list fill it.
    virtual void FILL_LIST_DEBUG() {}

    // -1 per shot, +1 per revive.
    static inline engine::Event<int> OnShotsCountChanged;
    static inline engine::Event<Stage*> OnNeedResetLevel;

    // Editor settings.
    int shotCount = 1;

protected:
    void Coin_OnCoinCollected(Coin* coin) override;
    void FootballGoals_OnGoal(const glm::vec3& position) override;
    virtual void BallPhysics_OnBallStopped();
    // The kind's judgement of the shot that just ended.
    virtual void CheckStageOnComplete() {}
    void TryResetLevel();
    void SetChallengeType(::ChallengeType type) { challengeType = type; }

    bool isShot = false;

private:
    void OnBallShot();
    void OnReborn();

    ::ChallengeType challengeType = ::ChallengeType::None;
    engine::Subscription ballShot;
    engine::Subscription reborn;
    engine::Subscription ballOutOfBorder;
    engine::Subscription ballStopped;
};
