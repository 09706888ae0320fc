/*
 * Runs one stage: connects its goals, coins and key to handlers, tracks whether the ball is here
 * and reports results through static events. SetBall stores the ball and listens for its arrivals;
 * each arrival updates isBallOnThisStage and gives the ball to the goals or takes it from them. A
 * goal completes the stage except in a Challenge level. Completion and loss share isStageEnd, so
 * the first of them blocks the other until the flag is reopened. Coins and the key are destroyed
 * only after their pickup has been reported.
 */
#include "gameplay/Stage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/Coin.h"
#include "gameplay/Enemy.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/GameKey.h"
#include "gameplay/LevelManager.h"

namespace {
// Wait between the ball's arrival on a stage and the opponents' new-stage faces.
constexpr float kNewStageEmojiDelay = 0.1f;
}  // namespace

void Stage::Fields(engine::FieldVisitor& v) {
    v.Field("isForSpecialEventStage", isForSpecialEventStage);
    v.Field("planeRenderer", planeRenderer);
    v.Field("planeMesh", planeMesh);
    v.Field("planeMat", planeMat);
    v.Field("ballPositionTransform", ballPositionTransform);
    v.Field("footballGoals", footballGoals);
    v.Field("stageType", stageType);
    v.Field("stageComplexityType", stageComplexityType);
    // Checked straight after the read, so the rest of the stage works with a known location.
    stageType = KnownLocation(stageType, "Stage", Name());
    // None (0) is inside the range and stays as it is; only numbers such as -1 or 4 become Easy.
    if (const int level = static_cast<int>(stageComplexityType);
        level < 0 || level > static_cast<int>(StageComplexityType::Hard)) {
        engine::Log::Warning("Stage '{}' field 'stageComplexityType': {} is not a difficulty (0 to {}); Easy is used",
                             Name(), level, static_cast<int>(StageComplexityType::Hard));
        stageComplexityType = StageComplexityType::Easy;
    }
    v.Field("coins", coins);
    v.Field("isOverrideStageSettings", isOverrideStageSettings);
    v.Field("stageSettings", stageSettings);
}

StageType Stage::KnownLocation(StageType type, std::string_view kind, std::string_view owner) {
    // Numbers past the enumeration would index the location tables.
    const int number = static_cast<int>(type);
    // The bound relies on Moon being the last enumerator: 5 passes and 6 becomes Field. A location
    // added after Moon needs this limit moved, here and in the warning.
    if (number >= 0 && number <= static_cast<int>(StageType::Moon)) return type;
    engine::Log::Warning("{} '{}' field 'stageType': {} is not a location (0 to {}); Field is used", kind, owner, number,
                         static_cast<int>(StageType::Moon));
    return StageType::Field;
}

void Stage::Awake() {
    // Cleared first so that a repeated Awake does not subscribe twice and count one goal or coin
    // double.
    goalSubscriptions.clear();
    for (const auto& goal : footballGoals) {
        if (!goal) continue;
        // The lambda calls a virtual handler, so a stage kind that overrides it is reached without
        // subscribing again.
        goalSubscriptions.push_back(goal->OnGoal.Subscribe([this](glm::vec3 position) { FootballGoals_OnGoal(position); }));
    }
    coinSubscriptions.clear();
    for (const auto& coin : coins) {
        if (!coin) continue;
        coinSubscriptions.push_back(coin->OnCoinsCollected.Subscribe([this](Coin* collected) { Coin_OnCoinCollected(collected); }));
    }
    enemies.clear();
    // Opponents are gathered once; one added under the stage later is missing from the reactions
    // below.
    for (Enemy* enemy : GetGameObject().GetComponentsInChildren<Enemy>(true)) enemies.emplace_back(enemy);
}

void Stage::OnDestroy() {
    ballOnNewStage = {};
    gameKeyCollected = {};
    goalSubscriptions.clear();
    coinSubscriptions.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

// The old ball's subscription is dropped before the new ball is stored, so a replaced ball can no
// longer move this stage's state. Null leaves the stage without a ball or a subscription.
void Stage::SetBall(Ball* ball) {
    ballOnNewStage = {};
    currentBall = ball;
    // The stage's goals take the ball only once it is placed on this stage.
    ClaimGoals();
    if (ball) ballOnNewStage = ball->OnBallOnNewStage.Subscribe([this](Stage* stage) { OnBallOnNewStage(stage); });
}

// The goals get null while the ball is elsewhere. Their ball depends on currentBall and
// isBallOnThisStage, so a change to either needs another call here.
void Stage::ClaimGoals() {
    const Ball* ballInPlay = isBallOnThisStage ? currentBall.Get() : nullptr;
    for (const auto& goal : footballGoals) {
        if (goal) goal->SetBallInPlay(ballInPlay);
    }
}

void Stage::OnBallOnNewStage(Stage* stage) {
    isBallOnThisStage = stage == this;
    // Runs before the early return because the stage the ball has just left must release its goals
    // too.
    ClaimGoals();
    if (!isBallOnThisStage) return;
    engine::Sequence sequence = engine::TweenManager::CreateSequence();
    sequence.AppendInterval(kNewStageEmojiDelay);
    sequence.AppendCallback([this] {
        // The references are tested when the wait ends, since an opponent may be destroyed in the
        // meantime.
        for (const auto& enemy : enemies) {
            if (enemy) enemy->ShowOnNewStage();
        }
    });
    sequence.SetTarget(this);
}

bool Stage::IsGameKeyAvailable() const {
    // A stage without goals has nowhere to put a key.
    if (footballGoals.empty() || !footballGoals[0]) return false;
    return footballGoals[0]->KeyTransform() != nullptr;
}

void Stage::CreateGameKey() {
    if (!IsGameKeyAvailable()) return;
    const LevelManager* manager = LevelManager::Instance();
    const engine::GameObject* keyTemplate = manager ? manager->GameKeyPrefab() : nullptr;
    if (!keyTemplate) {
        engine::Log::Error("{}: no key template to put on the stage", Name());
        return;
    }
    engine::Transform* spot = footballGoals[0]->KeyTransform();
    // The spot moves from the goal to the stage and its scale is reset before the key is created
    // under it, so the key's size follows the stage and not the goal.
    spot->SetParent(&GetTransform());
    spot->SetLocalScale(glm::vec3(1.f));
    engine::GameObject* created = engine::Instantiate(*keyTemplate, spot);
    GameKey* key = created ? created->GetComponent<GameKey>() : nullptr;
    if (!key) {
        engine::Log::Error("{}: the key template has no GameKey", Name());
        // The copy already exists at this point and would otherwise stay under the spot. The key
        // state is set only further down, so a failure leaves isKeyOnStage false.
        if (created) engine::Lifecycle::Destroy(*created);
        return;
    }
    created->GetTransform().SetLocalPosition(glm::vec3(0.f));
    gameKey = key;
    isKeyOnStage = true;
    gameKeyCollected = key->OnGameKeyCollected.Subscribe([this] { OnGameKeyPicked(); });
}

// The wallet gets its key before the event, so listeners find the new balance. Without a
// statistics manager or profile the event is still raised. isKeyOnStage stays true afterwards: it
// tells that a key was placed, while CurrentGameKey becomes null.
void Stage::OnGameKeyPicked() {
    if (StatisticsManager* statistics = StatisticsManager::Instance()) {
        if (const auto& profile = statistics->UserProfileModel()) profile->UpdateWallet<Shop::Impl::KeyCurrency>(1.f);
    }
    OnGameKeyCollected.Raise();
    gameKeyCollected = {};
    if (GameKey* key = gameKey.Get()) engine::Lifecycle::Destroy(key->GetGameObject());
    gameKey.Reset();
}

glm::vec3 Stage::BallPosition() const {
    return ballPositionTransform ? ballPositionTransform->Position() : GetTransform().Position();
}

// Extents are half sizes, so an extent of 12 along z gives a depth of 24.
float Stage::ZSize() const { return planeRenderer ? planeRenderer->GetBounds().extents.z * 2.f : 0.f; }

void Stage::StageCompleted() {
    if (isStageEnd) return;
    stageProgress = 1.f;
    // Listeners run before isStageEnd is set: they read a progress of 1 but IsStageEnd() still
    // false.
    OnStageCompleted.Raise(this);
    isStageEnd = true;
}

// Unlike completion, a loss leaves stageProgress at the value it had reached.
void Stage::StageLose() {
    if (isStageEnd) return;
    OnStageLose.Raise(this);
    isStageEnd = true;
}

void Stage::CoinsCollected(int count) { OnCoinsCollected.Raise(count); }

void Stage::RemoveCoin(Coin* coin) {
    if (!coin) return;
    // The entry leaves the list before its object is destroyed, so Coins() keeps no dead reference
    // to it.
    std::erase_if(coins, [coin](const engine::Ref<Coin>& entry) { return entry.Get() == coin; });
    engine::Lifecycle::Destroy(coin->GetGameObject());
}

void Stage::ShowEmojiOnTarget() {
    for (const auto& enemy : enemies) {
        if (enemy) enemy->ShowOnTarget();
    }
}

void Stage::Coin_OnCoinCollected(Coin* coin) {
    if (!coin) return;
    // The count has to be read and reported first, as RemoveCoin destroys the coin's object.
    CoinsCollected(coin->AddedCoinsCount());
    RemoveCoin(coin);
}

void Stage::FootballGoals_OnGoal(const glm::vec3&) {
    const LevelManager* manager = LevelManager::Instance();
    // Without a level manager the goal counts as an ordinary one and completes the stage. In a
    // Challenge level it does not, but the opponents react in both cases.
    if (!manager || manager->CurrentLevelType() != LevelType::Challenge) StageCompleted();
    for (const auto& enemy : enemies) {
        if (enemy) enemy->ShowEmojiOnGoal();
    }
}

// Rebuilds the list only. Coins found here have no pickup handler until Awake subscribes to them.
void Stage::FILLCOINS_DEBUG() {
    coins.clear();
    for (Coin* coin : GetGameObject().GetComponentsInChildren<Coin>(true)) coins.emplace_back(coin);
}

void Stage::CHECK_ONCOINS() const {
    for (const auto& coin : coins) {
        if (!coin) engine::Log::Warning("STAGE {} have null coin", Name());
    }
}
