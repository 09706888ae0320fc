// The shot as a player meets it in the shipped game: the level behind the menu, the first drag
// on the menu aims and kicks, and the ball goes where the finger went as the game camera shows
// it.
#include "ShippedGame.h"

#include "engine/core/Event.h"
#include "gameplay/Aim.h"
#include "gameplay/Stage.h"
#include "game_data/statistics/StatisticsManager.h"

#include <cmath>

namespace {
using namespace e2etest;

struct Outcome {
    bool kicked = false;
    bool scored = false;
    bool lost = false;
    int aimDotsWhileDragging = 0;
    glm::vec3 ballAtEnd{0.f};
};

// One swipe from the menu, then the shot played out: the goal, the loss, or 8 s of flight.
Outcome SwipeAndWatch(ShippedGame& game, glm::vec2 from, glm::vec2 to) {
    Outcome out;
    Ball* ball = ShippedGame::TheBall();
    if (!ball) {
        ADD_FAILURE() << "no ball";
        return out;
    }
    engine::Ref<Ball> watched(ball);
    auto kick = Ball::OnShot.Subscribe([&] { out.kicked = true; });
    auto goal = Level::OnStageCompleted.Subscribe([&](int) {
        out.scored = true;
        if (watched) out.ballAtEnd = watched->GetTransform().Position();
    });
    auto lost = Level::OnLevelLosed.Subscribe([&] {
        out.lost = true;
        if (watched) out.ballAtEnd = watched->GetTransform().Position();
    });
    game.Swipe(from, to, [&] {
        if (const Aim* aim = ShippedGame::TheLevel() ? ShippedGame::TheLevel()->aim.Get() : nullptr)
            out.aimDotsWhileDragging = std::max(out.aimDotsWhileDragging, static_cast<int>(aim->ExistedCircles().size()));
    });
    game.StepUntil([&] { return out.scored || out.lost || !watched; }, 60 * 8);
    if (!out.scored && !out.lost && watched) out.ballAtEnd = watched->GetTransform().Position();
    return out;
}

// Swipes from the lower middle of the screen, in fractions of the screen (y up).
struct SwipeCase {
    const char* name;
    glm::vec2 from;
    glm::vec2 to;
    int side;  // -1 left, +1 right, 0 straight on
    bool mustScore;
};

const SwipeCase kSwipes[] = {
    {"up", {0.5f, 0.25f}, {0.5f, 0.62f}, 0, true},
    {"up and to the left", {0.5f, 0.25f}, {0.36f, 0.62f}, -1, false},
    {"up and to the right", {0.5f, 0.25f}, {0.64f, 0.62f}, +1, false},
    {"far to the left", {0.5f, 0.25f}, {0.22f, 0.55f}, -1, false},
    {"far to the right", {0.5f, 0.25f}, {0.78f, 0.55f}, +1, false},
    {"short, up", {0.5f, 0.25f}, {0.5f, 0.36f}, 0, false},
    {"long, up", {0.5f, 0.15f}, {0.5f, 0.9f}, 0, true},
};

// Level 1 of a new player, swiped from the menu: the ball ends, as the game camera shows it, on
// the side the finger went; straight swipes stay on the ball's line and a full one scores.
TEST(ShotFromTheMenuTest, OnLevelOneTheBallGoesWhereTheFingerWent) {
    for (const SwipeCase& swipe : kSwipes) {
        SCOPED_TRACE(swipe.name);
        ShippedGame game;
        game.StartGame();
        ASSERT_TRUE(game.WaitForMenu());
        const engine::Camera* camera = ShippedGame::GameCamera();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 ballAtRest = ShippedGame::TheBall()->GetTransform().Position();
        const glm::vec3 restOnScreen = camera->WorldToScreenPoint(ballAtRest);

        const Outcome shot = SwipeAndWatch(game, swipe.from, swipe.to);
        ASSERT_TRUE(shot.kicked) << "the swipe from the menu kicked nothing";
        const glm::vec3 endOnScreen = camera->WorldToScreenPoint(shot.ballAtEnd);
        ASSERT_GT(endOnScreen.z, 0.f) << "the ball ended behind the camera";
        const float across = (endOnScreen.x - restOnScreen.x) / ShippedGame::ScreenSize().x;
        if (swipe.side == 0) {
            EXPECT_LT(std::abs(across), 0.04f) << "a straight swipe left the ball's line: " << across;
        } else {
            EXPECT_GT(across * static_cast<float>(swipe.side), 0.02f) << "the ball ended on the wrong side: " << across;
        }
        if (swipe.mustScore) {
            EXPECT_TRUE(shot.scored);
        }
    }
}

// The first drag of a level, made on the menu, hides the menu, shows the aim and kicks: on a new
// player's first level, and on the level built after an end screen and its popups.
TEST(ShotFromTheMenuTest, TheFirstDragOfALevelFromTheMenuKicks) {
    ShippedGame game;
    game.StartGame();
    ASSERT_TRUE(game.WaitForMenu());
    const Outcome first = SwipeAndWatch(game, {0.5f, 0.25f}, {0.5f, 0.62f});
    EXPECT_GT(first.aimDotsWhileDragging, 0) << "no aim dots while the first drag moved";
    EXPECT_TRUE(first.kicked) << "the first drag of level 1 kicked nothing";
    ASSERT_TRUE(first.scored);

    ASSERT_TRUE(game.StepUntil([] { return ShippedGame::Settled(ScreenType::End); }, 60 * 10)) << "no end screen after the won level";
    ASSERT_TRUE(game.Tap(ShippedGame::CurrentScreen()->GetGameObject(), "Next"));
    game.AnswerPopups();
    ASSERT_TRUE(game.WaitForMenu()) << "the menu over the next level never settled";
    ASSERT_EQ(StatisticsManager::Instance()->LastCompletedLevel(), 1);

    const Outcome next = SwipeAndWatch(game, {0.5f, 0.25f}, {0.5f, 0.62f});
    EXPECT_GT(next.aimDotsWhileDragging, 0);
    EXPECT_TRUE(next.kicked) << "the first drag after the end screen kicked nothing";
}

}  // namespace
