// Stages and collectibles: a goal ends a stage once, the bonus stage's shot budget, coins and
// the key.
#include "LevelScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/BonusStage.h"
#include "gameplay/Coin.h"
#include "gameplay/GameKey.h"

namespace {
using namespace leveltest;

// Builds stages through the inherited scene helpers, plays them with kicks, scripted goals or
// direct trigger calls, and counts what the static stage, coin and ball events report. Stages are
// configured in the callback passed to MakeStage, before a level is started on them. Tests that
// need a ball or rewards call StartLevel first, while those about settings, key spots or a bare
// shot count work on the stage alone. Since the events belong to the classes rather than to one
// stage, each test keeps its subscriptions in locals next to the counters they update.
class StageTest : public LevelScene {
protected:
    // Dereferences the current ball and its sphere collider unchecked, so callers start a level
    // first.
    engine::Collider& BallCollider() {
        return *level->CurrentBall()->GetGameObject().GetComponent<engine::SphereCollider>();
    }
    // Something on the field that is not the ball.
    engine::Collider& OtherCollider() {
        engine::GameObject* object = scene->CreateGameObject("Crate");
        // Far below the coins, which sit at height 0.6, so the crate reaches a trigger only when a
        // test passes its collider in by hand.
        object->GetTransform().SetPosition({0.f, -50.f, 0.f});
        return *object->AddComponent<engine::BoxCollider>();
    }
};

TEST_F(StageTest, AGoalCompletesANormalStageOnce) {
    Stage* stage = MakeStage<Stage>(0.f, [this](Stage& s) {
        // A second goal lets the test show that completion is once per stage, not once per goal.
        engine::GameObject* second = scene->CreateGameObject("SecondGoal", &s.GetTransform());
        s.footballGoals.emplace_back(second->AddComponent<FootballGoal>());
    });
    StartLevel({stage}, LevelType::Game);
    int completed = 0;
    // The event is shared by all stages, so the comparison adds 1 only for this one.
    auto counted = Stage::OnStageCompleted.Subscribe([&](Stage* s) { completed += s == stage; });
    Kick();
    ScoreOn(*stage);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(stage->StageProgress(), 1.f);
    // Raising the goal events directly needs no ball. If each goal counted, the total would reach
    // 3 instead of staying at 1.
    stage->FootballGoals()[0]->OnGoal.Raise({});
    stage->FootballGoals()[1]->OnGoal.Raise({});
    EXPECT_EQ(completed, 1);
}

TEST_F(StageTest, OnAChallengeLevelThePlainGoalCompletesNothing) {
    Stage* stage = MakeStage(0.f);
    StartLevel({stage}, LevelType::Challenge);
    int completed = 0;
    auto counted = Stage::OnStageCompleted.Subscribe([&](Stage*) { ++completed; });
    Kick();
    ScoreOn(*stage);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(stage->IsStageEnd());
}

TEST_F(StageTest, StageSettingsApplyOnlyWhenTheStageOverrides) {
    Stage* stage = MakeStage<Stage>(0.f, [](Stage& s) { s.stageSettings.cameraOffset = {1.f, 2.f, 3.f}; });
    EXPECT_EQ(stage->StageSettings(), nullptr);
    // The override flag is read when the settings are asked for, so switching it on an already
    // built stage is enough.
    stage->isOverrideStageSettings = true;
    ASSERT_NE(stage->StageSettings(), nullptr);
    EXPECT_EQ(stage->StageSettings()->cameraOffset, glm::vec3(1.f, 2.f, 3.f));
}

// The bonus stage judges each ended shot against its budget of 3.
TEST_F(StageTest, TheBonusStageResetsUntilItsLastShotWhateverTheShotsScored) {
    struct Shot {
        bool scores;
        bool resets;     // the ball is put back
        bool completes;  // the stage ends
    };
    // The goal comes on the first shot and the last one misses, so it is the spent budget that
    // ends the stage, not scoring.
    const Shot shots[] = {{true, true, false}, {false, true, false}, {false, false, true}};
    auto* stage = MakeStage<BonusStage>(0.f, [](BonusStage& s) {
        s.shotsCount = 3;
        s.coinsCountForGoal = 10;
    });
    StartLevel({stage}, LevelType::Bonus);
    const int bonusLevel = statistics->BonusLevelNumber();
    int resets = 0, completed = 0;
    auto a = BonusStage::OnNeedResetLevel.Subscribe([&](Stage*) { ++resets; });
    auto b = Stage::OnStageCompleted.Subscribe([&](Stage*) { ++completed; });
    for (size_t i = 0; i < std::size(shots); ++i) {
        SCOPED_TRACE(i + 1);
        // Time has to pass before the next kick; the assertion below confirms that a shot is
        // available again.
        Run(3.f);
        ASSERT_TRUE(level->IsShotAvailable());
        const int resetsBefore = resets;
        Kick();
        if (shots[i].scores) ScoreOn(*stage);
        else StopBall();
        EXPECT_EQ(resets - resetsBefore, shots[i].resets ? 1 : 0);
        // This compares a running total with one row's flag, which works because only the last row
        // completes the stage.
        EXPECT_EQ(completed, shots[i].completes ? 1 : 0);
        EXPECT_FALSE(stage->FootballGoals()[0]->IsGoal()) << "the goal is open again";
    }
    EXPECT_EQ(stage->CurrentShotsCount(), 3);
    // An extra check after the end must change nothing: the analytics event stays at one and the
    // bonus level number has risen by one, not two.
    stage->CheckStage();
    const auto sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "bonus_level_completed"), 1) << "sent once";
    EXPECT_EQ(statistics->BonusLevelNumber(), bonusLevel + 1);
}

// Every bonus stage counts every shot of the ball, so a count past the budget must end the
// stage as the budget itself does.
TEST_F(StageTest, ABonusCountPastItsBudgetStillEndsTheStage) {
    auto* stage = MakeStage<BonusStage>(0.f, [](BonusStage& s) { s.shotsCount = 1; });
    int resets = 0, completed = 0;
    auto a = BonusStage::OnNeedResetLevel.Subscribe([&](Stage*) { ++resets; });
    auto b = Stage::OnStageCompleted.Subscribe([&](Stage*) { ++completed; });
    // No level runs here, so the shots are raised by hand and so is the check. The count reaches 2
    // against a budget of 1, which a test for exact equality would miss.
    Ball::OnShot.Raise();
    Ball::OnShot.Raise();
    stage->CheckStage();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(StageTest, ABonusGoalPaysItsCoinsPlusTheCoinsOfThatShot) {
    std::vector<Coin*> coins;
    auto* stage = MakeStage<BonusStage>(0.f, [&](BonusStage& s) {
        s.shotsCount = 2;
        s.coinsCountForGoal = 10;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = engine::Instantiate("Collectibles/Coin", &s.GetTransform());
            object->GetTransform().SetLocalPosition({3.f * (i + 1), 0.6f, 30.f});
            coins.push_back(object->GetComponent<Coin>());
            // The coin must be in the stage's own list as well as under its transform; the local
            // vector keeps a second list for the test.
            s.coins.emplace_back(coins.back());
        }
    });
    StartLevel({stage}, LevelType::Bonus);
    std::vector<int> collected;
    std::vector<int> goals;
    auto a = Stage::OnCoinsCollected.Subscribe([&](int count) { collected.push_back(count); });
    auto b = BonusStage::OnBonusGoal.Subscribe([&](glm::vec3, int coins) { goals.push_back(coins); });
    Kick();
    // Both coins are taken between the kick and the goal, so they belong to the scoring shot. The
    // loop walks the local vector because the stage drops collected coins from its list.
    for (Coin* coin : coins) coin->OnTriggerEnter(BallCollider());
    ScoreOn(*stage);
    // The two coins report 5 each and the goal reports its own 10, while the bonus goal event
    // carries the sum, 5 + 5 + 10 = 20. The level's reward is also 20, so that sum is not added on
    // top of the separate reports.
    EXPECT_EQ(collected, (std::vector<int>{5, 5, 10}));
    EXPECT_EQ(goals, std::vector<int>{20});
    EXPECT_EQ(level->RewardedCoinsCount(), 20);
}

TEST_F(StageTest, ACoinCountsOnceAndOnlyForTheBall) {
    Coin* coin = nullptr;
    Stage* stage = MakeStage<Stage>(0.f, [&](Stage& s) {
        engine::GameObject* object = engine::Instantiate("Collectibles/Coin", &s.GetTransform());
        object->GetTransform().SetLocalPosition({4.f, 0.6f, 30.f});
        coin = object->GetComponent<Coin>();
        s.coins.emplace_back(coin);
    });
    StartLevel({stage}, LevelType::Game);
    std::vector<int> collected;
    int announced = 0;
    auto a = Stage::OnCoinsCollected.Subscribe([&](int count) { collected.push_back(count); });
    auto b = Coin::OnCoinCollected.Subscribe([&](Coin*) { ++announced; });
    coin->OnTriggerEnter(OtherCollider());
    EXPECT_TRUE(collected.empty());
    // Taken before the coin is collected, so that its removal can be checked later without
    // touching a dangling pointer.
    const engine::Ref<Coin> ref(coin);
    coin->OnTriggerEnter(BallCollider());
    coin->OnTriggerEnter(BallCollider());  // still there until the end of the frame
    EXPECT_EQ(collected, std::vector<int>{5});
    EXPECT_EQ(announced, 1);
    // The stage forgets the coin at once, but the object itself goes only with the next frame.
    EXPECT_TRUE(stage->Coins().empty());
    Frame();
    EXPECT_FALSE(ref) << "the stage removed the coin";
}

// A stage keeps its key on goal 0's key spot; a stage without goals offers none.
TEST_F(StageTest, AKeyIsOfferedOnlyWhereGoalZeroHasAKeySpot) {
    Stage* noGoal = MakeStage<Stage>(0.f, [](Stage& s) { s.footballGoals.clear(); });
    EXPECT_FALSE(noGoal->IsGameKeyAvailable());
    // Creating a key without a goal must be a harmless no-op, not an access to goal 0.
    noGoal->CreateGameKey();
    EXPECT_FALSE(noGoal->IsKeyOnStage());

    Stage* noSpot = MakeStage(60.f);
    EXPECT_FALSE(noSpot->IsGameKeyAvailable());

    Stage* withSpot = MakeStage<Stage>(120.f, [this](Stage& s) {
        // The spot starts as a child of the goal; the last check of this test expects it directly
        // under the stage once the key is created.
        s.footballGoals[0]->keyTransform = &scene->CreateGameObject("KeySpot", &s.footballGoals[0]->GetTransform())->GetTransform();
    });
    ASSERT_TRUE(withSpot->IsGameKeyAvailable());
    withSpot->CreateGameKey();
    EXPECT_TRUE(withSpot->IsKeyOnStage());
    ASSERT_NE(withSpot->CurrentGameKey(), nullptr);
    EXPECT_EQ(&withSpot->footballGoals[0]->KeyTransform()->Parent()->GetGameObject(), &withSpot->GetGameObject());
}

TEST_F(StageTest, AKeyCollectedAddsOneKeyAndTheStageRemembersIt) {
    Stage* stage = MakeStage<Stage>(0.f, [this](Stage& s) {
        s.footballGoals[0]->keyTransform = &scene->CreateGameObject("KeySpot", &s.footballGoals[0]->GetTransform())->GetTransform();
    });
    StartLevel({stage}, LevelType::Game);
    stage->CreateGameKey();
    Frame();
    GameKey* key = stage->CurrentGameKey();
    ASSERT_NE(key, nullptr);
    // Keys are compared with this starting count, so the test does not depend on the balance it
    // begins with.
    const int before = Keys();
    int collected = 0;
    auto counted = Stage::OnGameKeyCollected.Subscribe([&] { ++collected; });
    key->OnTriggerEnter(OtherCollider());
    EXPECT_EQ(collected, 0);
    key->OnTriggerEnter(BallCollider());
    EXPECT_EQ(Keys(), before + 1);
    EXPECT_EQ(collected, 1);
    // After collection the stage still reports a key while the pointer is null, so IsKeyOnStage
    // alone does not make CurrentGameKey usable.
    EXPECT_TRUE(stage->IsKeyOnStage());
    EXPECT_EQ(stage->CurrentGameKey(), nullptr);
    // One more frame shows that the key is not paid again afterwards.
    Frame();
    EXPECT_EQ(Keys(), before + 1);
}

}  // namespace
