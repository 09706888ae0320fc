/*
 * Counts shots against the budget and judges the stage in CheckStage, which runs both when the
 * ball stops and when a goal is scored. Coins are passed on as they are collected and also summed,
 * so that the next goal can announce them together with its own.
 */
#include "gameplay/BonusStage.h"

#include "engine/data/FieldVisitor.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/Coin.h"
#include "gameplay/FootballGoal.h"

#include "engine/data/RangeCheck.h"

#include <fmt/format.h>

namespace {
// A goal on a bonus stage pays a few coins; more is a mistake in the content.
constexpr int kMaxCoinsForGoal = 1000;
}  // namespace

void BonusStage::Fields(engine::FieldVisitor& v) {
    Stage::Fields(v);
    v.Field("shotsCount", shotsCount);
    v.Field("coinsCountForGoal", coinsCountForGoal);
    // Limits the value after the visitor has handled it, so a loaded 5000 becomes 1000 and a
    // negative count becomes 0.
    coinsCountForGoal = engine::RangeCheck::Clamp(coinsCountForGoal, 0, kMaxCoinsForGoal, [this] {
        return fmt::format("Bonus stage '{}' field 'coinsCountForGoal'", Name());
    });
}

void BonusStage::Awake() {
    Stage::Awake();
    ballShot = Ball::OnShot.Subscribe([this] {
        ++currentShotsCount;
        OnShot.Raise();
    });
    currentShotsCount = 0;
    addedCoinsFor1Time = 0;
}

void BonusStage::OnDestroy() {
    ballShot = {};
    ballStopped = {};
    Stage::OnDestroy();
}

void BonusStage::SetBall(Ball* ball) {
    Stage::SetBall(ball);
    // Dropped before the test, so a replaced or null ball leaves no old subscription that could
    // still call CheckStage.
    ballStopped = {};
    if (ball && ball->BallPhysics()) ballStopped = ball->BallPhysics()->OnBallStopped.Subscribe([this] { CheckStage(); });
}

void BonusStage::Coin_OnCoinCollected(Coin* coin) {
    if (!coin) return;
    const int value = coin->AddedCoinsCount();
    addedCoinsFor1Time = engine::RangeCheck::SaturatingAdd(addedCoinsFor1Time, value);
    CoinsCollected(value);
    RemoveCoin(coin);
}

void BonusStage::FootballGoals_OnGoal(const glm::vec3& position) {
    // The announced sum includes coins already passed to CoinsCollected, so only the goal's own
    // are passed on below. Two coins of 5 and a goal worth 20 announce 30 and pass on 20.
    OnBonusGoal.Raise(position, engine::RangeCheck::SaturatingAdd(addedCoinsFor1Time, coinsCountForGoal));
    addedCoinsFor1Time = 0;
    CoinsCollected(coinsCountForGoal);
    CheckStage();
}

void BonusStage::CheckStage() {
    // Every bonus stage of the level counts every shot, so the count can pass the budget: the
    // stage ends once the budget is reached, not only at the exact count.
    if (currentShotsCount < shotsCount) {
        OnNeedResetLevel.Raise(this);
        for (const auto& goal : FootballGoals()) {
            if (goal) goal->ResetGoal();
        }
        return;
    }
    StageCompleted();
    // CheckStage can run again after completion, for instance when the ball stops after a goal;
    // this flag keeps the analytics event and the level number's increase to one time.
    if (isEventSend) return;
    StatisticsManager* statistics = StatisticsManager::Instance();
    const int bonusLevelNumber = statistics ? statistics->BonusLevelNumber() : 0;
    AnalyticsManager::LogEvent(AnalyticsKeys::Message::BONUS_LEVEL_COMPLETED,
                               {CustomParameter(AnalyticsKeys::ParameterName::BONUS_LEVEL_NUMBER, bonusLevelNumber)});
    if (statistics) statistics->SetBonusLevelNumber(bonusLevelNumber + 1);
    isEventSend = true;
}
