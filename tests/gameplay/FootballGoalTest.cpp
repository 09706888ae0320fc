/*
 * Checks how FootballGoal scores, raises its events and places its effects, using the goal
 * template from the game's content. The fixture instantiates that template and subscribes to both
 * goal events, and its handlers fill lists that the tests read back. Scoring is driven in two
 * ways: ShootIn lets physics carry a ball through the net trigger over stepped frames, while the
 * other tests call OnTriggerEnter or OnCollisionEnter directly. The delayed big effects need time
 * to pass, so tests about them step past goalBigEffectDelay afterwards.
 */
#include "LevelObjectScene.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/FootballGoal.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The shipped goal at the origin, its net behind the goal line (z 0.1 to 1.9), and a ball that
// the tests fly in and out of the net.
class FootballGoalTest : public levelobjecttest::LevelObjectScene {
protected:
    FootballGoalTest() {
        goalObject = engine::Instantiate("Goals/Goal");
        // If the template yields no object, goal stays null and each test stops at its ASSERT_NE
        // before it touches the goal.
        goal = goalObject ? goalObject->GetComponent<FootballGoal>() : nullptr;
        if (goal) {
            goalSubscription = goal->OnGoal.Subscribe([this](const glm::vec3& p) {
                events.push_back("OnGoal");
                goalPositions.push_back(p);
                // Counted inside the handler, so it shows what was already out when the event
                // came; a count taken after the call could not tell the order.
                effectsAtGoal = EffectsUnder(*goalObject).size();
            });
        }
        // This event is static while OnGoal belongs to one goal. Both write to the same list,
        // which makes their relative order checkable.
        announcerSubscription = FootballGoal::OnAnnouncerGoal.Subscribe([this] { events.push_back("OnAnnouncerGoal"); });
    }

    // Flies the ball from in front of the goal into the net, then back out to where it started.
    void ShootIn(const TestBall& ball) {
        ball.body->SetPosition({0.f, 1.f, -2.f});
        ball.body->SetVelocity({0.f, 0.f, 10.f});
        Run(0.3f);  // z -2 to 1: inside the net trigger
        // The ball is stopped and put back outside, and one frame is stepped so that physics sees
        // it there. A further shot can then be a new entry into the trigger.
        ball.body->SetVelocity({0.f, 0.f, 0.f});
        ball.body->SetPosition({0.f, 1.f, -2.f});
        Frame();
    }
    // The announcer's entries in the same list are left out, so one score counts as 1 and not 2.
    size_t Goals() const { return std::count(events.begin(), events.end(), "OnGoal"); }
    engine::Collider* Part(const char* name) const {
        // The lookup result is used unchecked, so the name must exist in the goal template.
        return goalObject->GetTransform().Find(name)->GetGameObject().GetComponent<engine::Collider>();
    }

    GameObject* goalObject = nullptr;
    FootballGoal* goal = nullptr;
    std::vector<std::string> events;
    std::vector<glm::vec3> goalPositions;
    size_t effectsAtGoal = 0;
    // Declared after the lists: members are destroyed in reverse order, so the subscriptions go
    // before the data their handlers write to.
    engine::Subscription goalSubscription;
    engine::Subscription announcerSubscription;
};

TEST_F(FootballGoalTest, TheBallInTheNetScoresOnceUntilTheGoalIsReset) {
    ASSERT_NE(goal, nullptr);
    TestBall ball = MakeBall({0.f, 1.f, -2.f});

    ShootIn(ball);
    EXPECT_EQ(Goals(), 1u);
    EXPECT_TRUE(goal->IsGoal());
    ASSERT_EQ(goalPositions.size(), 1u);
    EXPECT_GT(goalPositions[0].z, 0.f);  // where the ball was as it crossed into the net

    ShootIn(ball);  // a second entry before the reset is no second goal
    EXPECT_EQ(Goals(), 1u);

    goal->ResetGoal();
    EXPECT_FALSE(goal->IsGoal());
    ShootIn(ball);
    EXPECT_EQ(Goals(), 2u);
}

TEST_F(FootballGoalTest, WhatCountsAsTheBall) {
    struct Case {
        const char* name;
        bool tagged;
        bool withFlight;
        bool scores;
    } cases[] = {
        {"tagged ball with flight", true, true, true},
        {"flight without the tag", false, true, true},
        {"tag without flight", true, false, true},
        {"neither", false, false, false},
    };
    ASSERT_NE(goal, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the score of the first case would keep the later ones from scoring.
        goal->ResetGoal();
        events.clear();
        // The ball is already inside the net and the trigger is called by hand, so the outcome
        // rests on the tag and the flight component alone. Either one is enough.
        TestBall ball = MakeBall({0.f, 1.f, 1.f}, c.tagged, c.withFlight);
        goal->OnTriggerEnter(*ball.collider);
        EXPECT_EQ(Goals(), c.scores ? 1u : 0u);
        EXPECT_EQ(goal->IsGoal(), c.scores);
        engine::Lifecycle::DestroyImmediate(*ball.object);
    }
}

TEST_F(FootballGoalTest, GoalEventsFollowTheGoalEffectAndPrecedeTheBigEffects) {
    ASSERT_NE(goal, nullptr);
    TestBall ball = MakeBall({0.f, 1.f, 1.f});
    goal->OnTriggerEnter(*ball.collider);

    EXPECT_EQ(events, (std::vector<std::string>{"OnGoal", "OnAnnouncerGoal"}));
    EXPECT_EQ(effectsAtGoal, 1u);  // the goal effect was out when OnGoal was raised
    std::vector<EffectHandler*> effects = EffectsUnder(*goalObject);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().Parent(), &goalObject->GetTransform());
    EXPECT_LT(glm::distance(effects[0]->GetTransform().Position(), glm::vec3(0.f, 1.f, 1.f)), 1e-4f);

    const auto bigPoints = goal->goalBigTransforms;
    ASSERT_EQ(bigPoints.size(), 2u);
    // The two runs add up to the delay plus 0.02 s, one frame past it: nothing may be out 0.1 s
    // early, and each point has its effect right after.
    Run(goal->goalBigEffectDelay - 0.1f);
    for (const auto& point : bigPoints) EXPECT_TRUE(EffectsUnder(point->GetGameObject()).empty());
    Run(0.12f);
    for (const auto& point : bigPoints) {
        auto big = EffectsUnder(point->GetGameObject());
        ASSERT_EQ(big.size(), 1u);
        EXPECT_LT(glm::distance(big[0]->GetTransform().Position(), point->Position()), 1e-4f);
    }
}

TEST_F(FootballGoalTest, TheFrameEffectPlaysOnEveryTouchOfAFramePartByTheFlyingBall) {
    ASSERT_NE(goal, nullptr);
    TestBall ball = MakeBall({-3.76f, 1.f, -0.5f});
    // Lies exactly where the flying ball does, so an effect played for it by mistake would pass
    // the distance filter below and be counted.
    TestBall plain = MakeBall({-3.76f, 1.f, -0.5f}, true, false);
    engine::Collider* post = Part("LeftPost");
    engine::Collider* netBack = Part("NetBack");
    const glm::vec3 touch(-3.76f, 1.f, -0.1f);

    struct Case {
        const char* name;
        engine::Collider* other;
        engine::Collider* own;
        bool scoreFirst;
        size_t effects;  // frame effects out after this touch, counting earlier ones
    } cases[] = {
        {"the ball on the post", ball.collider, post, false, 1},
        {"again, after scoring", ball.collider, post, true, 2},
        {"the ball on the back net", ball.collider, netBack, false, 2},
        {"a ball without flight on the post", plain.collider, post, false, 2},
    };
    // The rows share one goal and must run in order. The counts build up as 1, 2, 2, 2: a scored
    // goal still answers a touch of the post, while the back net and the ball without flight add
    // nothing.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scoreFirst) goal->OnTriggerEnter(*ball.collider);
        engine::Collision contact = Contact(c.other, c.own, touch);
        goal->OnCollisionEnter(contact);
        size_t frameEffects = 0;
        for (EffectHandler* effect : EffectsUnder(*goalObject)) {
            // Scoring leaves a goal effect under the same object, which must not be counted. It
            // sits at the ball's centre, z -0.5, while the ball's nearest point to the touch is z
            // -0.28 (radius 0.22), far outside the 0.01 limit.
            if (glm::distance(effect->GetTransform().Position(), ball.collider->ClosestPoint(touch)) > 0.01f) continue;
            ++frameEffects;
        }
        EXPECT_EQ(frameEffects, c.effects);
    }
}

TEST_F(FootballGoalTest, TheFrameEffectPlaysWhereTheBallIsNearestTheContact) {
    ASSERT_NE(goal, nullptr);
    TestBall ball = MakeBall({-3.76f, 1.f, -1.f});
    // The contact is 1 unit from the ball's centre, so an effect placed at the contact (z 0) or at
    // the centre (z -1) would fail the check.
    engine::Collision contact = Contact(ball.collider, Part("LeftPost"), {-3.76f, 1.f, 0.f});
    goal->OnCollisionEnter(contact);
    auto effects = EffectsUnder(*goalObject);
    ASSERT_EQ(effects.size(), 1u);
    // The ball's surface toward the contact point: its centre plus its radius toward +z.
    EXPECT_LT(glm::distance(effects[0]->GetTransform().Position(), glm::vec3(-3.76f, 1.f, -0.78f)), 1e-3f);
}

TEST_F(FootballGoalTest, AGoalWithoutEffectsStillScoresAndNamesTheMissingField) {
    ASSERT_NE(goal, nullptr);
    // Two different failures: one reference is unset, so the error names the field; the other
    // points to a missing template, so the error names the path.
    goal->goalEffect = {};
    goal->goalBigEffect = engine::ResourceRef<engine::GameObject>("Effects/NoSuchEffect");
    engine::ScopedLogCapture log;
    TestBall ball = MakeBall({0.f, 1.f, 1.f});
    goal->OnTriggerEnter(*ball.collider);
    // The big effects must have come due before the log is read, or their error could not be there
    // yet.
    Run(goal->goalBigEffectDelay + 0.1f);

    EXPECT_EQ(events, (std::vector<std::string>{"OnGoal", "OnAnnouncerGoal"}));
    EXPECT_TRUE(EffectsUnder(*goalObject).empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "goalEffect is not set"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Effects/NoSuchEffect"));
}

TEST_F(FootballGoalTest, ADestroyedGoalPlaysNoLateBigEffects) {
    ASSERT_NE(goal, nullptr);
    TestBall ball = MakeBall({0.f, 1.f, 1.f});
    goal->OnTriggerEnter(*ball.collider);
    // Kept as a bare address: once the goal is destroyed it may no longer be dereferenced, but the
    // address still identifies its tweens.
    const void* owner = goal;
    // Shows that a delayed effect was really pending; otherwise the check after the destroy would
    // pass with nothing to cancel.
    ASSERT_TRUE(engine::TweenManager::IsTweening(owner));
    engine::Lifecycle::Destroy(*goalObject);
    Frame();
    EXPECT_FALSE(engine::TweenManager::IsTweening(owner));
    Run(1.f);
    EXPECT_TRUE(pool->Parked("GoalBigEffect").empty());
}

}  // namespace
