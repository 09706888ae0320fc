/*
 * Runs one level: makes the ball and the kicker, turns drags into aiming and shots, and decides
 * whether play goes on, is lost or is complete. SetNewStages comes first. A shot passes from
 * OnShot through the kicker to KickStep; a completed stage leads after a delay to the next one or
 * to CompleteLevel. isShotAvailable gates input, isStageCompleted suspends the loss checks,
 * isLevelLost makes a loss count once, and placementCount tells a ball that was put back from the
 * one that was shot.
 */
#include "gameplay/Level.h"

#include "gameplay/Generator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/RangeCheck.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Aim.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BezieControll.h"
#include "gameplay/BonusStage.h"
#include "gameplay/CameraFollower.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/Conten.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/Stage.h"

#include <algorithm>

namespace {
using Keys = AnalyticsKeys;

// Without a manager both helpers fall back to 0, which the events below report as number 1.
int LastCompletedChallenge() {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->LastCompletedChallenge() : 0;
}
int CurrentStageNumber() {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->CurrentStageNumber() : 0;
}
}  // namespace

void Level::Fields(engine::FieldVisitor& v) {
    v.Field("playerAnimationPrefab", playerAnimationPrefab);
    v.Field("minYPosition", minYPosition);
    v.Field("minXPosition", minXPosition);
    v.Field("maxXPosition", maxXPosition);
    v.Field("delayForNexStage", delayForNexStage);
    v.Field("aim", aim);
    v.Field("levelCoinsReward", levelCoinsReward);
    v.Field("specialLevelCoinsReward", specialLevelCoinsReward);
    v.Field("defaultBallPrefab", defaultBallPrefab);
}

void Level::Awake() {
    // These events belong to the classes and not to single stages, so OnStageCompletedByStage has
    // to check that the sender is one of this level's own.
    subscriptions.push_back(Stage::OnStageCompleted.Subscribe([this](Stage* stage) { OnStageCompletedByStage(stage); }));
    subscriptions.push_back(Stage::OnStageLose.Subscribe([this](Stage*) { LoseLevel(); }));
    subscriptions.push_back(BezieControll::OnShot.Subscribe([this](bool ok, const BezieCurve& c) { OnShot(ok, c); }));
    subscriptions.push_back(BezieControll::OnBallDrag.Subscribe([this](bool ok, const BezieCurve& c) { OnBallDrag(ok, c); }));
    subscriptions.push_back(CameraFollower::OnCameraStateChanged.Subscribe(
        [this](CameraState last, CameraState current) { OnCameraStateChanged(last, current); }));
    subscriptions.push_back(BonusStage::OnNeedResetLevel.Subscribe([this](Stage* stage) { OnNeedResetLevel(stage); }));
    subscriptions.push_back(ChallengeStage::OnNeedResetLevel.Subscribe([this](Stage* stage) { OnNeedResetLevel(stage); }));
    subscriptions.push_back(Stage::OnCoinsCollected.Subscribe([this](int count) { rewardedCoinsCount = engine::RangeCheck::SaturatingAdd(rewardedCoinsCount, count); }));
    subscriptions.push_back(Generator::OnStageReset.Subscribe([this](Stage* fresh) { StageReset(fresh); }));
    SubscribeProfile();
}

// The statistics manager comes before the level in the scene's order; a level made without it
// (tests, tools) tries again at start.
void Level::Start() { SubscribeProfile(); }

void Level::SubscribeProfile() {
    // Makes the second call, from Start, harmless when Awake has already subscribed.
    if (ballSkinUpdated.IsActive()) return;
    StatisticsManager* statistics = StatisticsManager::Instance();
    if (!statistics || !statistics->UserProfileModel()) return;
    ballSkinUpdated = statistics->UserProfileModel()->OnBallSkinUpdated().Subscribe([this](std::string) { OnBallSkinUpdated(); });
}

void Level::OnDestroy() {
    subscriptions.clear();
    ballStopped = {};
    ballSkinUpdated = {};
    // Two kills are needed: the next-stage sequence is targeted at this level, while the shot's
    // watchdog carries ballChekerId. The callbacks of both capture this level.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    engine::TweenManager::Kill(ballChekerId);
}

void Level::SetNewStages(const std::vector<Stage*>& stages, LevelType levelType) {
    // Filled before the ball is made, because CreateBall looks up stage 0 here and hands the ball
    // to every entry.
    currentStages.assign(stages.begin(), stages.end());
    currentLevelType = levelType;
    if (!stages.empty() && stages[0]) levelLocationType_ = stages[0]->Type();
    isGameStarted = false;
    isPlayerOnBegin = false;
    isCameraReady = false;
    isAimingStarted = false;
    isLevelLost = false;
    if (levelType == LevelType::Challenge) {
        AnalyticsManager::LogEvent(Keys::EventName::CHALLENGE_LEVEL_START,
                                   {CustomParameter(Keys::ParameterName::CHALLENGE_LEVEL_NUMBER, LastCompletedChallenge() + 1)});
    }
    stageIndex = 0;
    // Forced, since isShotAvailable may still be false from the last shot of the previous level;
    // it is set only at the end of this method.
    CreateBall(CurrentBallTemplate(), 0, true);

    if (PlayerAnimation* old = playerAnimation.Get()) engine::Lifecycle::Destroy(old->GetGameObject());
    playerAnimation.Reset();
    engine::GameObject* kicker = playerAnimationPrefab.Empty() ? nullptr : engine::Instantiate(playerAnimationPrefab.Path(), &GetTransform());
    if (kicker) playerAnimation = kicker->GetComponentInChildren<PlayerAnimation>();
    // The level stays playable without a kicker: OnShot then calls KickStep directly. An instance
    // that lacks the component is removed again.
    if (!playerAnimation) {
        engine::Log::Error("{}: no kicker from '{}'; shots are kicked at the release", Name(), playerAnimationPrefab.Path());
        if (kicker) engine::Lifecycle::Destroy(*kicker);
    } else {
        TellKickerBallPosition();
        if (levelType == LevelType::Bonus || levelType == LevelType::Challenge) {
            playerAnimation->SetRunAfterHit([this] { OnKickerBack(); });
        }
    }
    rewardedCoinsCount = 0;
    isShotAvailable = true;
    isStageCompleted = false;
}

const Ball* Level::CurrentBallTemplate() const {
    const Conten* content = Conten::Find();
    if (const Ball* skin = content ? content->GetBall() : nullptr) return skin;
    const engine::GameObject* fallback = defaultBallPrefab.Get();
    const Ball* ballTemplate = fallback ? fallback->GetComponent<Ball>() : nullptr;
    engine::Log::Error("{}: the current ball skin has no template; {}", Name(),
                       ballTemplate ? "the default ball '" + defaultBallPrefab.Path() + "' plays instead"
                                    : std::string("no default ball either"));
    return ballTemplate;
}

// The template and the stage are checked before the old ball is destroyed, so a refused call
// leaves the current ball in play. isForce skips only the isShotAvailable test.
void Level::CreateBall(const Ball* ballPrefab, int index, bool isForce) {
    if (!isForce && !isShotAvailable) return;
    if (!ballPrefab) {
        engine::Log::Error("{}: no ball template; the level has no ball", Name());
        return;
    }
    Stage* stage = StageAt(index);
    if (!stage) {
        engine::Log::Error("{}: no stage {} to put the ball on", Name(), index);
        return;
    }
    // This subscription listens to the old ball's physics, so it is dropped before that ball goes.
    ballStopped = {};
    if (Ball* old = ball.Get()) engine::Lifecycle::Destroy(old->GetGameObject());
    ball.Reset();

    engine::GameObject* created = engine::Instantiate(ballPrefab->GetGameObject(), &GetTransform());
    Ball* newBall = created ? created->GetComponent<Ball>() : nullptr;
    if (!newBall) return;
    ball = newBall;
    // The stages hear the ball's stop before the level does.
    for (const auto& each : currentStages) {
        if (each) each->SetBall(newBall);
    }
    // The ball is on its stage before OnBallCreated is raised, so listeners find it in place.
    SetBallOnNewStage(stage);
    OnBallCreated.Raise(newBall);
    if (Aim* preview = aim.Get()) preview->SetBallTransform(&newBall->GetTransform());
    if (BallPhysics* physics = newBall->BallPhysics()) ballStopped = physics->OnBallStopped.Subscribe([this] { OnBallStopped(); });
}

void Level::SetBallOnNewStage(Stage* stage) {
    isBallNotInGame = false;
    // KickStep records this number for its shot. If that was 3 and a stage puts the ball back, it
    // becomes 4, and OnBallStopped sees that the stop belongs to an earlier placement.
    ++placementCount;
    if (Ball* current = ball.Get(); current && stage) current->SetBallOnNewStage(*stage, IsLastStage());
    // Otherwise the watchdog of the previous shot could judge the newly placed ball.
    engine::TweenManager::Kill(ballChekerId);
}

// Removes the ball, the kicker and the watchdog; the stage list and the state flags stay as they
// are.
void Level::ClearLevel() {
    ballStopped = {};
    if (Ball* current = ball.Get()) engine::Lifecycle::Destroy(current->GetGameObject());
    ball.Reset();
    if (PlayerAnimation* kicker = playerAnimation.Get()) engine::Lifecycle::Destroy(kicker->GetGameObject());
    playerAnimation.Reset();
    engine::TweenManager::Kill(ballChekerId);
}

void Level::OnBallDrag(bool isAvailable, const BezieCurve& curve) {
    // Raised once per aiming, on its first drag. With no listeners the flag stays false, so one
    // that subscribes later still gets the event on a following drag.
    if (OnGameStart.HasListeners() && !isAimingStarted) {
        OnGameStart.Raise();
        isAimingStarted = true;
    }
    if (!isShotAvailable) return;
    if (isAvailable) {
        if (Aim* preview = aim.Get()) preview->UpdateAim(curve);
        if (PlayerAnimation* kicker = playerAnimation.Get()) kicker->AimingUpdate();
    } else if (Aim* preview = aim.Get()) {
        preview->DisableAim();
    }
}

void Level::OnShot(bool isAvailable, const BezieCurve& curve) {
    if (!isShotAvailable) return;
    if (Aim* preview = aim.Get()) preview->DisableAim();
    // A release without a usable curve cancels the aiming and spends no shot. The next drag can
    // raise OnGameStart again, and OnMenuAimingStopped is raised only before the first real shot.
    if (!isAvailable) {
        isAimingStarted = false;
        if (!isGameStarted) OnMenuAimingStopped.Raise();
        return;
    }
    isGameStarted = true;
    // Closed before the run-up begins, so a second release during the run cannot start another
    // shot.
    isShotAvailable = false;
    isKickerAtBall = false;
    const BezieCurve shot = curve;
    // The curve is captured by value because the kick may come after this method has returned.
    if (PlayerAnimation* kicker = playerAnimation.Get()) kicker->StartMoveAnimation([this, shot] { KickStep(shot); });
    else KickStep(shot);
}

void Level::KickStep(const BezieCurve& curve) {
    Ball* current = ball.Get();
    // The ball can be gone by the time the kicker reaches it; the shot is then dropped.
    if (!current) return;
    shotPlacement = placementCount;
    current->Shot(curve);
    engine::TweenManager::Kill(ballChekerId);
    // Ends a shot that neither stops nor leaves the field: after kBallCheckerTime it is treated
    // like a ball out of bounds, unless the ball is already out of game or the stage is completed.
    engine::Sequence watchdog = engine::TweenManager::CreateSequence();
    watchdog.AppendInterval(kBallCheckerTime);
    watchdog.AppendCallback([this] {
        if (!isBallNotInGame && !isStageCompleted) BallOutBorders();
    });
    watchdog.SetLink(engine::Ref<Level>(this).Token());
    watchdog.SetId(ballChekerId);
}

bool Level::IsBallOutOfBorders() const {
    const Ball* current = ball.Get();
    if (!current) return false;
    const glm::vec3 position = current->GetTransform().Position();
    // A ball exactly on a limit is still inside. Height and z have no upper limit here, so a high
    // shot is not lost for being high.
    return position.y < minYPosition || position.x < minXPosition || position.x > maxXPosition;
}

void Level::Update() {
    if (ball && !isStageCompleted && IsBallOutOfBorders()) BallOutBorders();
}

// An ordinary level is lost at once, while a challenge or bonus level leaves the verdict to its
// stage or listeners. If placementCount was 5 and they put the ball back, it is now 6 and
// isBallNotInGame keeps the false that SetBallOnNewStage gave it.
void Level::BallOutBorders() {
    const int placement = placementCount;
    if (currentLevelType == LevelType::Challenge) {
        OnBallOutOfBorder.Raise();
    } else if (currentLevelType == LevelType::Bonus) {
        if (auto* bonus = dynamic_cast<BonusStage*>(StageAt(0))) bonus->CheckStage();
        else engine::Log::Error("Bonus stage not FIRST");
    } else {
        LoseLevel();
    }
    // A bonus stage may have put the ball back already; that new placement is in game.
    if (placement == placementCount) isBallNotInGame = true;
}

void Level::OnBallStopped() {
    // The stages heard the stop first; a ball they put back is in game again.
    if (shotPlacement != placementCount) return;
    if (!isStageCompleted) {
        const LevelManager* manager = LevelManager::Instance();
        const ChallengeType challenge = manager ? manager->CurrentChallengeType() : ChallengeType::None;
        if (currentLevelType == LevelType::Challenge) {
            // In these two challenges a stopped ball does not lose the level by itself; a
            // knock-down stage, for one, weighs its remaining shots first. Without a manager the
            // type is None, so the stop loses.
            if (challenge != ChallengeType::HumanShoot && challenge != ChallengeType::AimShoot) LoseLevel();
        } else if (currentLevelType != LevelType::Bonus) {
            LoseLevel();
        }
    }
    isBallNotInGame = true;
}

void Level::OnStageCompletedByStage(Stage* stage) {
    const auto found = std::find_if(currentStages.begin(), currentStages.end(),
                                    [stage](const engine::Ref<Stage>& each) { return each.Get() == stage; });
    if (found == currentStages.end()) {
        engine::Log::Warning("{}: a stage that is not part of the level completed; ignored", Name());
        return;
    }
    // A ball that goes on into a goal after the level was lost (out of bounds, or stopped) wins
    // nothing: the lose screen is already up, and only a revive gives the level back.
    if (isLevelLost) {
        engine::Log::Debug("{}: a goal after the level was lost; ignored", Name());
        return;
    }
    const int index = static_cast<int>(found - currentStages.begin());
    const int last = static_cast<int>(currentStages.size()) - 1;
    // Clamped so that it always names a real stage: with three stages, completing index 2 gives
    // min(3, 2) = 2. CurrentLevelProgress and OnBallSkinUpdated rely on it.
    stageIndex = std::min(index + 1, last);
    // Not reopened by the callback below; OnCameraStateChanged or OnKickerBack does that.
    isShotAvailable = false;
    OnStageCompleted.Raise(index);
    // Holds off the border check and the watchdog during the delay, so the ball that has just
    // scored cannot lose the level.
    isStageCompleted = true;

    engine::Sequence next = engine::TweenManager::CreateSequence();
    next.AppendInterval(delayForNexStage);
    next.AppendCallback([this, index] {
        // Uses the captured index and not the clamped stageIndex: after the last stage index + 1
        // is out of range, and the null result means the level is complete.
        if (Stage* nextStage = StageAt(index + 1)) {
            SetBallOnNewStage(nextStage);
            TellKickerBallPosition();
            OnNextStageReady.Raise(nextStage);
            isStageCompleted = false;
        } else {
            CompleteLevel();
        }
    });
    next.SetTarget(this);
}

void Level::LoseLevel() {
    // A stage, a stopped ball, the borders and the watchdog can all report the same loss.
    // SetNewStages and LevelReborned clear the flag.
    if (isLevelLost) return;
    isLevelLost = true;
    OnLevelLosed.Raise();
    // A lost level pays the coins collected in it, once: the count starts again for what a revive
    // goes on to collect.
    if (rewardedCoinsCount != 0) {
        StatisticsManager* statistics = StatisticsManager::Instance();
        if (statistics && statistics->UserProfileModel()) {
            statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(rewardedCoinsCount));
        }
        rewardedCoinsCount = 0;
    }
    // Set for a lost level as well, so that Update does not report the ball outside the borders
    // again on every frame.
    isStageCompleted = true;

    const StatisticsManager* statistics = StatisticsManager::Instance();
    const std::string stageName = statistics ? statistics->CurrentStageName() : std::string();
    const LevelManager* manager = LevelManager::Instance();
    if (manager && manager->CurrentLevelType() == LevelType::Challenge) {
        // The events count from 1: stage 0 is logged as 1, and the challenge being played is the
        // last completed one plus 1.
        AnalyticsManager::LogEvent(Keys::EventName::CHALLENGE_LEVEL_FAILED,
                                   {CustomParameter(Keys::ParameterName::STAGES_NUMBER, CurrentStageNumber() + 1),
                                    CustomParameter(Keys::ParameterName::STAGES_NAME, stageName),
                                    CustomParameter(Keys::ParameterName::CHALLENGE_LEVEL_NUMBER, LastCompletedChallenge() + 1)});
    } else {
        AnalyticsManager::LogEvent(Keys::EventName::LEVEL_END,
                                   {CustomParameter(Keys::ParameterName::STAGES_NUMBER, CurrentStageNumber() + 1),
                                    CustomParameter(Keys::ParameterName::STAGES_NAME, stageName)});
    }
}

void Level::CompleteLevel() {
    StatisticsManager* statistics = StatisticsManager::Instance();
    if (currentLevelType == LevelType::Challenge) {
        AnalyticsManager::LogEvent(
            Keys::EventName::CHALLENGE_LEVEL_COMPLETED,
            {CustomParameter(Keys::ParameterName::CHALLENGE_LEVEL_NUMBER, LastCompletedChallenge() + 1),
             CustomParameter(Keys::ParameterName::LAST_CHALLENGE_ATTEMPTS_COUNT, statistics ? statistics->ChallengeLevelAttemptsCount() : 0),
             CustomParameter(Keys::ParameterName::LAST_CHALLENGE_REVIVES_COUNT, statistics ? statistics->ChallengeLevelRevivesCount() : 0)});
        if (statistics) {
            statistics->SetChallengeLevelAttemptsCount(0);
            statistics->SetChallengeLevelRevivesCount(0);
        }
    } else if (currentLevelType != LevelType::Bonus) {
        AnalyticsManager::LogEvent(
            Keys::EventName::LEVEL_COMPLETED,
            {CustomParameter(Keys::ParameterName::LAST_LEVEL_ATTEMPTS_COUNT, statistics ? statistics->LevelAttemptsCount() : 0),
             CustomParameter(Keys::ParameterName::LAST_LEVEL_REVIVES_COUNT, statistics ? statistics->LevelRevivesCount() : 0)});
    }
    // Must follow the events above, which read these counters. It applies to every level type, and
    // attempts restart at 1, unlike the challenge counter, which restarts at 0.
    if (statistics) {
        statistics->SetLevelAttemptsCount(1);
        statistics->SetLevelRevivesCount(0);
    }
    const LevelManager* manager = LevelManager::Instance();
    int coins = 0;
    // A bonus level pays only what was collected and a special level only its fixed reward.
    // Otherwise both add up: 7 collected and a reward of 50 give 57. The amount is passed to the
    // listeners; the wallet is not touched here as it is in LoseLevel.
    if (currentLevelType == LevelType::Bonus) coins = rewardedCoinsCount;
    else if (manager && manager->IsSpecialLevel()) coins = specialLevelCoinsReward;
    else coins = rewardedCoinsCount + levelCoinsReward;
    OnLevelComplete.Raise(currentLevelType, coins);
}

void Level::OnNeedResetLevel(Stage* stage) {
    if (!stage) return;
    // The ball moves first, because the kicker is then told its new position. The shot itself is
    // reopened later, by the camera or the kicker.
    SetBallOnNewStage(stage);
    TellKickerBallPosition();
    OnNextStageReady.Raise(stage);
    isStageCompleted = false;
}

void Level::StageReset(Stage* newStage) {
    const int number = CurrentStageNumber();
    if (number < 0 || number >= static_cast<int>(currentStages.size())) {
        engine::Log::Error("{}: no stage {} to replace", Name(), number);
        return;
    }
    // The new stage is not given the ball here; LevelReborned hands it to every stage in the list.
    currentStages[static_cast<size_t>(number)] = newStage;
}

void Level::LevelReborned() {
    Ball* current = ball.Get();
    // Stages replaced through StageReset have not yet been given the ball.
    for (const auto& each : currentStages) {
        if (each) each->SetBall(current);
    }
    const LevelManager* manager = LevelManager::Instance();
    const ChallengeType challenge = manager ? manager->CurrentChallengeType() : ChallengeType::None;
    // These two challenges start again from stage 0 after a revive; every other level resumes at
    // the current stage.
    const bool backToFirst = currentLevelType == LevelType::Challenge &&
                             (challenge == ChallengeType::HumanShoot || challenge == ChallengeType::AimShoot);
    const int number = backToFirst ? 0 : CurrentStageNumber();
    // With three stages a number of 3 becomes 2 and -1 becomes 0. The inner max keeps the upper
    // bound from dropping below 0 for an empty list, which std::clamp does not allow; StageAt then
    // returns null.
    if (Stage* stage = StageAt(std::clamp(number, 0, std::max(0, static_cast<int>(currentStages.size()) - 1)))) {
        SetBallOnNewStage(stage);
    }
    TellKickerBallPosition();
    isLevelLost = false;
    isShotAvailable = true;
    isStageCompleted = false;
}

void Level::OnCameraStateChanged(CameraState last, CameraState current) {
    // Only the change from PrepareShot to Follow counts as the camera being ready; other changes
    // leave the shot state alone.
    if (last != CameraState::PrepareShot || current != CameraState::Follow) return;
    // The kicker put back beside the ball (a bonus reset) stands at its start too: without this a
    // reset that cuts the kicker's run back short would leave the bonus level without a shot.
    if (currentLevelType != LevelType::Bonus || isPlayerOnBegin || isKickerAtBall) isShotAvailable = true;
    isCameraReady = true;
}

void Level::OnKickerBack() {
    // Until the camera has been ready once, the kicker's return opens the shot itself. After that
    // the opening is left to OnCameraStateChanged, which reads isPlayerOnBegin in bonus levels.
    if (!isCameraReady) isShotAvailable = true;
    isPlayerOnBegin = true;
}

void Level::OnBallSkinUpdated() {
    // A ball in flight is not swapped: the new skin is applied at once only while a shot is open,
    // on the stage now being played.
    if (isShotAvailable) CreateBall(CurrentBallTemplate(), stageIndex, false);
}

void Level::TellKickerBallPosition() {
    PlayerAnimation* kicker = playerAnimation.Get();
    Ball* current = ball.Get();
    if (kicker && current) {
        kicker->ChangeBallPosition(current->GetTransform().Position());
        // Cleared by OnShot. It stays unchanged when the kicker or the ball is missing.
        isKickerAtBall = true;
    }
}

float Level::CurrentLevelProgress() const {
    const int count = static_cast<int>(currentStages.size());
    if (count == 0) return 0.f;
    const int index = std::clamp(stageIndex, 0, count - 1);
    const Stage* stage = currentStages[static_cast<size_t>(index)].Get();
    const float progress = stage ? stage->StageProgress() : 0.f;
    const float n = static_cast<float>(count);
    // For four stages, index 2 and half progress the result is 2/4 + 0.25 * 0.5 = 0.625. The last
    // stage takes whatever remains up to 1, so that rounding does not keep a finished level below
    // full.
    const float share = index == count - 1 ? 1.f - (n - 1.f) / n : 1.f / n;
    return static_cast<float>(index) / n + share * progress;
}

bool Level::IsLastStage() const {
    const LevelManager* manager = LevelManager::Instance();
    // Compares the manager's own numbers, not currentStages: with three stages, number 2 is the
    // last. Without a manager no stage counts as last.
    return manager && manager->CurrentStagesCount() == manager->CurrentStageNumber() + 1;
}

// Null covers both an index out of range and an entry whose stage is gone, so callers need just
// one check.
Stage* Level::StageAt(int index) const {
    if (index < 0 || index >= static_cast<int>(currentStages.size())) return nullptr;
    return currentStages[static_cast<size_t>(index)].Get();
}
