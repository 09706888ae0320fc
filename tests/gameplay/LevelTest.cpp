// The level in play: how a shot ends a level of each type, what a completed level pays, the
// progress it reports, and the faults a revive or a reset must not bring back.
#include "LevelScene.h"

#include "gameplay/BonusStage.h"
#include "gameplay/Coin.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/UsualSequenceChallenge.h"
#include "ui/screens/DeadScreen.h"

namespace {
using namespace leveltest;

// Counts what the level tells the rest of the game.
struct LevelEvents {
    int lost = 0;
    int outOfBorder = 0;
    int nextStageReady = 0;
    std::vector<int> stagesCompleted;
    std::vector<std::pair<LevelType, int>> completed;
    std::vector<engine::Subscription> subscriptions;

    explicit LevelEvents(Level& level) {
        subscriptions.push_back(Level::OnLevelLosed.Subscribe([this] { ++lost; }));
        subscriptions.push_back(Level::OnBallOutOfBorder.Subscribe([this] { ++outOfBorder; }));
        subscriptions.push_back(Level::OnNextStageReady.Subscribe([this](Stage*) { ++nextStageReady; }));
        subscriptions.push_back(Level::OnStageCompleted.Subscribe([this](int index) { stagesCompleted.push_back(index); }));
        subscriptions.push_back(level.OnLevelComplete.Subscribe([this](LevelType type, int coins) { completed.push_back({type, coins}); }));
    }
};

class LevelTest : public LevelScene {
protected:
    // Holds the kicked ball where it is: no stop is reported and it never leaves the field.
    void FreezeBall() { level->CurrentBall()->BallPhysics()->SetEnabled(false); }
    void PutBallOut() {
        FreezeBall();
        level->CurrentBall()->GetTransform().SetPosition({0.f, level->minYPosition - 1.f, 5.f});
    }
    // A coin of the stage's list just in front of the ball's spot, where a kick picks it up; for
    // configure.
    Coin* AddCoin(Stage& stage, int value) {
        engine::GameObject* object = engine::Instantiate("Collectibles/Coin", &stage.GetTransform());
        object->GetTransform().SetLocalPosition({0.f, 0.4f, 1.f});
        auto* coin = object->GetComponent<Coin>();
        coin->addedCoinsCount = value;
        stage.coins.emplace_back(coin);
        return coin;
    }
};

enum class Ending { Stop, Out, Watchdog };

// One shot that ends without a goal, by each way a shot can end, on each level type.
TEST_F(LevelTest, AShotWithoutAGoalEndsTheLevelAsItsTypeSays) {
    struct Case {
        const char* name;
        LevelType type;
        ChallengeType challenge;
        Ending ending;
        int lost, outOfBorder, resets;
    };
    const Case cases[] = {
        {"game, ball stopped", LevelType::Game, ChallengeType::None, Ending::Stop, 1, 0, 0},
        {"game, ball out", LevelType::Game, ChallengeType::None, Ending::Out, 1, 0, 0},
        {"game, still rolling after 5 s", LevelType::Game, ChallengeType::None, Ending::Watchdog, 1, 0, 0},
        {"bonus, ball stopped", LevelType::Bonus, ChallengeType::None, Ending::Stop, 0, 0, 1},
        {"bonus, ball out", LevelType::Bonus, ChallengeType::None, Ending::Out, 0, 0, 1},
        {"bonus, still rolling after 5 s", LevelType::Bonus, ChallengeType::None, Ending::Watchdog, 0, 0, 1},
        {"usual sequence, ball stopped", LevelType::Challenge, ChallengeType::UsualSequence, Ending::Stop, 1, 0, 0},
        {"usual sequence, ball out", LevelType::Challenge, ChallengeType::UsualSequence, Ending::Out, 1, 1, 0},
        {"usual sequence, still rolling after 5 s", LevelType::Challenge, ChallengeType::UsualSequence, Ending::Watchdog, 1, 1, 0},
        {"knock-down with a shot left, ball stopped", LevelType::Challenge, ChallengeType::HumanShoot, Ending::Stop, 0, 0, 1},
        {"knock-down with a shot left, ball out", LevelType::Challenge, ChallengeType::HumanShoot, Ending::Out, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage* stage = nullptr;
        if (c.type == LevelType::Bonus) {
            stage = MakeStage<BonusStage>(0.f, [](BonusStage& s) { s.shotsCount = 3; });
        } else if (c.challenge == ChallengeType::UsualSequence) {
            stage = MakeStage<UsualSequenceChallenge>(0.f);
        } else if (c.challenge == ChallengeType::HumanShoot) {
            stage = MakeStage<HumanShootChallenge>(0.f, [this](HumanShootChallenge& s) {
                s.shotCount = 2;
                s.humanList = {scene->CreateGameObject("Marked", &s.GetTransform())->AddComponent<Ragdoll>()};
            });
        } else {
            stage = MakeStage(0.f);
        }
        StartLevel({stage}, c.type);
        ASSERT_TRUE(level->IsShotAvailable());
        LevelEvents events(*level);
        Kick();
        ASSERT_TRUE(kicked());
        if (c.ending == Ending::Stop) {
            StopBall();
        } else if (c.ending == Ending::Out) {
            PutBallOut();
        } else {
            FreezeBall();
            Run(Level::kBallCheckerTime - 1.f);
            EXPECT_EQ(events.lost + events.outOfBorder + events.nextStageReady, 0) << "nothing before the watchdog";
        }
        Run(c.ending == Ending::Watchdog ? 1.5f : 1.f);
        EXPECT_EQ(events.lost, c.lost);
        EXPECT_EQ(std::min(events.outOfBorder, 1), c.outOfBorder);
        EXPECT_EQ(events.nextStageReady, c.resets);
        EXPECT_TRUE(events.completed.empty());

        engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

// A goal ends the stage; after the stage delay the level completes and pays by its kind.
TEST_F(LevelTest, ACompletedLevelPaysByItsKind) {
    struct Case {
        const char* name;
        LevelType type;
        bool special;
        int expectedCoins;  // with a coin of 7 picked up on the way
        const char* event;
    };
    const Case cases[] = {
        {"game level: its reward and the coins picked up", LevelType::Game, false, 20 + 7, "LEVEL_COMPLETED"},
        {"special level: the special reward alone", LevelType::Game, true, 50, "LEVEL_COMPLETED"},
        {"bonus level: the coins it collected", LevelType::Bonus, false, 7 + 10, "bonus_level_completed"},
        {"usual sequence challenge: as a game level", LevelType::Challenge, false, 20 + 7, "CHALLENGE_LEVEL_COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage* stage = nullptr;
        Coin* coin = nullptr;
        if (c.type == LevelType::Bonus) {
            stage = MakeStage<BonusStage>(0.f, [&](BonusStage& s) {
                s.shotsCount = 1;
                s.coinsCountForGoal = 10;
                coin = AddCoin(s, 7);
            });
        } else if (c.type == LevelType::Challenge) {
            stage = MakeStage<UsualSequenceChallenge>(0.f, [&](UsualSequenceChallenge& s) { coin = AddCoin(s, 7); });
        } else {
            stage = MakeStage<Stage>(0.f, [&](Stage& s) {
                s.isForSpecialEventStage = c.special;
                coin = AddCoin(s, 7);
            });
        }
        const int levelsBefore = statistics->LastCompletedLevel();
        const int challengesBefore = levelManager->LastCompletedChallenge();
        StartLevel({stage}, c.type);
        LevelEvents events(*level);
        analytics->events.clear();
        const engine::Ref<Coin> picked(coin);
        Kick();
        Run(0.3f);
        ASSERT_FALSE(picked) << "the ball picked the coin up";
        ScoreOn(*stage);
        EXPECT_EQ(events.stagesCompleted, std::vector<int>{0});
        Run(level->delayForNexStage - 0.1f);
        EXPECT_TRUE(events.completed.empty()) << "the level waits for the stage delay";
        Run(0.2f);
        ASSERT_EQ(events.completed.size(), 1u);
        EXPECT_EQ(events.completed[0].first, c.type);
        EXPECT_EQ(events.completed[0].second, c.expectedCoins);
        EXPECT_EQ(events.lost, 0);
        const auto sent = Sent();
        EXPECT_NE(std::find(sent.begin(), sent.end(), c.event), sent.end());
        EXPECT_EQ(statistics->LastCompletedLevel(), levelsBefore + (c.type == LevelType::Game ? 1 : 0));
        EXPECT_EQ(levelManager->LastCompletedChallenge(), challengesBefore + (c.type == LevelType::Challenge ? 1 : 0));

        Run(Level::kBallCheckerTime);
        EXPECT_EQ(events.lost, 0) << "the watchdog of the scoring shot loses nothing";
        engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

// A goal 4.5 s after the kick: the watchdog does not lose the level, the ball moves on.
TEST_F(LevelTest, AGoalJustBeforeTheWatchdogMovesTheBallOn) {
    Stage* first = MakeStage(0.f);
    Stage* second = MakeStage(60.f);
    StartLevel({first, second}, LevelType::Game);
    LevelEvents events(*level);
    Kick();
    FreezeBall();
    Run(4.5f);
    ScoreOn(*first);
    Run(3.f);
    EXPECT_EQ(events.lost, 0);
    EXPECT_EQ(events.nextStageReady, 1);
    EXPECT_TRUE(second->IsBallOnThisStage());
    EXPECT_TRUE(level->IsShotAvailable()) << "the camera has come to the second stage";
}

// The coins picked up before a loss are paid with the loss; a revive and a win must not pay
// them again.
TEST_F(LevelTest, CoinsPaidOnALossAreNotPaidAgainAfterAReviveAndAWin) {
    Coin* coin = nullptr;
    Stage* stage = MakeStage<Stage>(0.f, [&](Stage& s) { coin = AddCoin(s, 7); });
    StartLevel({stage}, LevelType::Game);
    LevelEvents events(*level);
    const int before = Coins();
    const engine::Ref<Coin> picked(coin);
    Kick();
    Run(0.3f);
    ASSERT_FALSE(picked) << "the ball picked the coin up";
    StopBall();
    EXPECT_EQ(events.lost, 1);
    EXPECT_EQ(Coins(), before + 7);

    DeadScreen::OnReborn.Raise();
    EXPECT_TRUE(level->IsShotAvailable());
    EXPECT_TRUE(levelManager->IsRebornedLevel());
    Kick();
    ScoreOn(*stage);
    Run(level->delayForNexStage + 0.1f);
    ASSERT_EQ(events.completed.size(), 1u);
    EXPECT_EQ(events.completed[0].second, level->levelCoinsReward) << "the 7 coins were paid with the loss";
}

// The level loses once however many ways the shot reports its end.
TEST_F(LevelTest, ALostLevelLosesOnce) {
    StartLevel({MakeStage(0.f)}, LevelType::Game);
    LevelEvents events(*level);
    const auto stageLost = Stage::OnStageLose.Subscribe([](Stage*) {});
    Kick();
    StopBall();
    PutBallOut();
    Run(Level::kBallCheckerTime + 0.5f);
    EXPECT_EQ(events.lost, 1);
}

// After a bonus reset that came from the stop of the ball, the next shot's watchdog still runs.
TEST_F(LevelTest, TheBonusWatchdogStillRunsAfterAReset) {
    auto* stage = MakeStage<BonusStage>(0.f, [](BonusStage& s) { s.shotsCount = 3; });
    StartLevel({stage}, LevelType::Bonus);
    LevelEvents events(*level);
    Kick();
    StopBall();
    EXPECT_EQ(events.nextStageReady, 1);
    EXPECT_FALSE(level->IsBallNotInGame()) << "the ball put back is in game";
    Run(3.f);  // the kicker runs back, the camera comes back to the ball
    ASSERT_TRUE(level->IsShotAvailable());
    Kick();
    FreezeBall();
    Run(Level::kBallCheckerTime + 0.2f);
    EXPECT_EQ(stage->CurrentShotsCount(), 2);
    EXPECT_EQ(events.nextStageReady, 2) << "the watchdog ended the second shot";
}

// Progress over a level's stages; a level without stages reports 0.
TEST_F(LevelTest, ProgressCountsTheStagesPlayed) {
    std::vector<Stage*> stages{MakeStage(0.f), MakeStage(60.f), MakeStage(120.f)};
    StartLevel(stages, LevelType::Game);
    EXPECT_FLOAT_EQ(level->CurrentLevelProgress(), 0.f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(level->CurrentLevelProgress(), i / 3.f, 1e-5f);
        Run(2.f);
        ASSERT_TRUE(level->IsShotAvailable());
        Kick();
        ScoreOn(*stages[static_cast<size_t>(i)]);
    }
    EXPECT_FLOAT_EQ(level->CurrentLevelProgress(), 1.f);
    EXPECT_EQ(levelManager->CalcProgressPercent(), 100);

    StartLevel({}, LevelType::Game);
    EXPECT_FLOAT_EQ(level->CurrentLevelProgress(), 0.f);
    EXPECT_EQ(levelManager->CalcProgressPercent(), 0);
}

// The first drag of an aim announces it; a release too short to kick clears the mark and, before
// the first kick only, tells that the aiming in the menu stopped.
TEST_F(LevelTest, AimingIsAnnouncedOncePerAim) {
    StartLevel({MakeStage(0.f)}, LevelType::Game);
    int started = 0, stopped = 0;
    auto a = Level::OnGameStart.Subscribe([&] { ++started; });
    auto b = Level::OnMenuAimingStopped.Subscribe([&] { ++stopped; });
    const BezieCurve curve = StraightShot();
    BezieControll::OnBallDrag.Raise(false, curve);
    BezieControll::OnBallDrag.Raise(true, curve);
    EXPECT_EQ(started, 1);
    BezieControll::OnShot.Raise(false, curve);
    EXPECT_EQ(stopped, 1);
    BezieControll::OnBallDrag.Raise(true, curve);
    EXPECT_EQ(started, 2);
    Kick();
    EXPECT_TRUE(level->IsGameStarted());
    BezieControll::OnShot.Raise(true, curve);  // no shot available while the ball flies
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 2);
}

// The current ball skin without a template: the default ball plays, and the error says so.
TEST_F(LevelTest, AMissingBallTemplateFallsBackToTheDefaultBall) {
    StartLevel({MakeStage(0.f)}, LevelType::Game);
    Ball* first = level->CurrentBall();
    ASSERT_NE(first, nullptr);
    // The content's ball test switch on with no test template: the current ball has none.
    Conten* content = engine::Resources::Load<Conten>("Content/Conten");
    ASSERT_NE(content, nullptr);
    content->isBallTest = true;
    content->testBallPrefab.SetPath("");
    ASSERT_TRUE(Profile().SetCurrentBallSkinId(Profile().CurrentBallSkinId()));  // the shop tells of a skin change
    Frame();
    Ball* replaced = level->CurrentBall();
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, first);
    EXPECT_NE(Problems().find("the default ball 'Skins/Balls/DefaultBall' plays instead"), std::string::npos) << Problems();
}

}  // namespace
