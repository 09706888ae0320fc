#include "gameplay/ChallengeStage.h"

#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/Coin.h"
#include "gameplay/Level.h"
#include "ui/screens/DeadScreen.h"

void ChallengeStage::Fields(engine::FieldVisitor& v) {
    Stage::Fields(v);
    v.Field("shotCount", shotCount);
}

void ChallengeStage::Awake() {
    Stage::Awake();
    ballShot = Ball::OnShot.Subscribe([this] { OnBallShot(); });
    reborn = DeadScreen::OnReborn.Subscribe([this] { OnReborn(); });
    ballOutOfBorder = Level::OnBallOutOfBorder.Subscribe([this] { BallPhysics_OnBallStopped(); });
}

void ChallengeStage::OnDestroy() {
    ballShot = {};
    reborn = {};
    ballOutOfBorder = {};
    ballStopped = {};
    Stage::OnDestroy();
}

void ChallengeStage::SetBall(Ball* ball) {
    Stage::SetBall(ball);
    ballStopped = {};
    if (ball && ball->BallPhysics()) {
        ballStopped = ball->BallPhysics()->OnBallStopped.Subscribe([this] { BallPhysics_OnBallStopped(); });
    }
}

void ChallengeStage::OnBallOnNewStage(Stage* stage) {
    Stage::OnBallOnNewStage(stage);
    isShot = false;
}

void ChallengeStage::OnBallShot() {
    if (!isBallOnThisStage) return;
    isShot = true;
    isStageEnd = false;
    --shotCount;
    OnShotsCountChanged.Raise(-1);
}

void ChallengeStage::BallPhysics_OnBallStopped() {
    if (!isBallOnThisStage) return;
    CheckStageOnComplete();
    isShot = false;
}

void ChallengeStage::Coin_OnCoinCollected(Coin* coin) {
    if (!coin) return;
    CoinsCollected(coin->AddedCoinsCount());
    RemoveCoin(coin);
}

void ChallengeStage::FootballGoals_OnGoal(const glm::vec3&) {}

void ChallengeStage::OnReborn() {
    ++shotCount;
    if (challengeType != ::ChallengeType::UsualSequence) TryResetLevel();
    OnShotsCountChanged.Raise(1);
}

void ChallengeStage::TryResetLevel() {
    // Tagged with the stage only; the ball's placements never cancel it, so a reset asked during
    // a flight, or by a revive, comes after its delay whatever happens to the ball meanwhile.
    // Every stage of the level hears a revive, but only the one that holds the ball by then puts
    // it back; otherwise the ball would hop through the stages of the level.
    engine::Sequence sequence = engine::TweenManager::CreateSequence();
    sequence.AppendInterval(kResetDelay);
    sequence.AppendCallback([this] {
        if (isBallOnThisStage) OnNeedResetLevel.Raise(this);
    });
    sequence.SetTarget(this);
}
