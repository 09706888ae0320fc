// Obstacles that react to the ball: tags, targets, breakables, first-hit effects and pushes.
#include "LevelObjectScene.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/BreakingObstacle.h"
#include "gameplay/BreakingObstaclePart.h"
#include "gameplay/CollisionEffect.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/Hydrant.h"
#include "gameplay/RagdollObstacle.h"
#include "gameplay/SnowMan.h"
#include "gameplay/TargetCircle.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;

// A solid obstacle with a body of its own at the origin.
GameObject* Solid(engine::Scene& scene, const char* name, const glm::vec3& position = glm::vec3(0.f)) {
    GameObject* object = scene.CreateGameObject(name);
    object->GetTransform().SetPosition(position);
    auto* body = object->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the obstacle stays exactly where it was put while frames run.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    object->AddComponent<engine::BoxCollider>();
    return object;
}

// The tests here build a contact by hand and call the handler themselves, so no real physics hit
// is needed and the moment of each hit is exact.
class CollisionObstracleTest : public levelobjecttest::LevelObjectScene {};

TEST_F(CollisionObstracleTest, ReportsItsKindAtMostOncePerQuietTime) {
    GameObject* object;
    {
        // The block ends the suspension before the first hit, with the kind already set when the
        // component comes alive.
        engine::LifecycleSuspension building;
        object = Solid(scene, "Cone");
        object->AddComponent<CollisionObstracle>()->obstracleType = ObstracleType::Cone;
    }
    auto* obstacle = object->GetComponent<CollisionObstracle>();
    auto* own = object->GetComponent<engine::Collider>();
    TestBall ball = MakeBall({0.f, 0.f, -1.f});
    // The second argument leaves off the ball tag; otherwise this object is made like the ball.
    TestBall stranger = MakeBall({0.f, 0.f, -1.f}, false);
    std::vector<ObstracleType> heard;
    // The event belongs to the class and not to one obstacle, so a listener needs no pointer to
    // the cone. The returned handle is kept for as long as the reports are wanted.
    auto subscription = CollisionObstracle::OnCollisionWithObstracle.Subscribe([&](ObstracleType t) { heard.push_back(t); });

    // The waits add up: hits fall at 0, 0.1, 0.22 and 0.22 s. The last one counts although it is
    // only 0.12 s after the ignored hit, so an ignored hit does not restart the quiet time. It
    // also comes at the same moment as the untagged hit, so that one does not start a quiet time
    // either.
    struct Step {
        const char* name;
        float waitBefore;
        const TestBall* by;
        size_t heardAfter;
    } steps[] = {
        {"first hit", 0.f, &ball, 1},
        {"0.1 s later", 0.1f, &ball, 1},
        {"an untagged object", 0.12f, &stranger, 1},
        {"past 0.2 s after the first", 0.f, &ball, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Run(step.waitBefore);
        engine::Collision contact = Contact(step.by->collider, own, {0.f, 0.f, -0.5f});
        obstacle->OnCollisionEnter(contact);
        EXPECT_EQ(heard.size(), step.heardAfter);
    }
    EXPECT_EQ(heard, (std::vector<ObstracleType>{ObstracleType::Cone, ObstracleType::Cone}));
}

TEST_F(CollisionObstracleTest, KindsLoadByNameOrNumber) {
    // Reads the kind straight from the loaded template, with no copy placed in the scene; the
    // search includes inactive children.
    const auto* prototype = engine::Resources::LoadTemplate("Obstacles/MovingObstacle");
    ASSERT_NE(prototype, nullptr);
    const auto* tag = prototype->GetComponentInChildren<CollisionObstracle>(true);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->obstracleType, ObstracleType::Barricade);
    // The table is indexed by the enum's value, so names and enumerators must keep the same order
    // and number. Checking two entries as well as the size catches a shifted table.
    EXPECT_EQ(kObstracleTypeNames.size(), 22u);
    EXPECT_EQ(kObstracleTypeNames[static_cast<int>(ObstracleType::Pumpkin)], "Pumpkin");
    EXPECT_EQ(kObstracleTypeNames[static_cast<int>(ObstracleType::Human)], "Human");
}

class TargetCircleTest : public levelobjecttest::LevelObjectScene {
protected:
    TargetCircleTest() {
        // The circle gets a parent of its own because its effects appear beside it, under that
        // parent, where EffectsUnder can count them.
        holder = Make("Targets");
        GameObject* object = engine::Instantiate("Targets/TargetCircle", &holder->GetTransform());
        target = object ? object->GetComponent<TargetCircle>() : nullptr;
    }
    // Strikes the circle at its own centre by calling its handler directly, so a hit is delivered
    // even while the collider is disabled.
    void Hit(const TestBall& ball) {
        engine::Collision contact = Contact(ball.collider, target->circleCollider.Get(), target->GetTransform().Position());
        target->OnCollisionEnter(contact);
    }
    // Shown means both drawn and able to be hit; one of the two being off is enough to make this
    // false.
    bool Visible() const { return target->circleRenderer->Enabled() && target->circleCollider->Enabled(); }

    GameObject* holder = nullptr;
    TargetCircle* target = nullptr;
};

TEST_F(TargetCircleTest, ShowHitAndHideOnceInItsLife) {
    ASSERT_NE(target, nullptr);
    int hits = 0;
    auto subscription = target->OnTargetCollision.Subscribe([&] { ++hits; });
    TestBall ball = MakeBall({0.f, 0.f, -1.f});

    target->Hide();
    EXPECT_FALSE(Visible());
    target->Show();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(EffectsUnder(*holder).size(), 1u);  // the show effect, beside the circle

    Hit(ball);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(EffectsUnder(*holder).size(), 2u);  // and the hit effect

    // Showing the circle again does not make it hittable again: the second hit raises no event
    // and, unlike the first, does not hide it.
    target->Show();
    Hit(ball);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(Visible());
}

TEST_F(TargetCircleTest, OnlyTheBallTagCounts) {
    ASSERT_NE(target, nullptr);
    int hits = 0;
    auto subscription = target->OnTargetCollision.Subscribe([&] { ++hits; });
    Hit(MakeBall({0.f, 0.f, -1.f}, false));
    EXPECT_EQ(hits, 0);
    // The flag must stay clear too, or a stray object would use up the circle's single hit.
    EXPECT_FALSE(target->IsColided());
}

// The shipped breakable stack: three parts, breaking at 6.
class BreakingObstacleTest : public levelobjecttest::LevelObjectScene {
protected:
    BreakingObstacleTest() {
        // A fixed seed makes the random part of the throw the same in each run.
        engine::Random::InitState(7);
        GameObject* object = engine::Instantiate("Obstacles/BreakingObstacle");
        obstacle = object ? object->GetComponent<BreakingObstacle>() : nullptr;
        if (obstacle) {
            breaks = obstacle->OnBreak.Subscribe([this](const glm::vec3& p) { breakPoints.push_back(p); });
        }
    }
    // The at call throws on a bad index, so a stack with too few parts fails clearly instead of
    // reading past the end.
    BreakingObstaclePart* Part(size_t i) const { return obstacle->breakingParts.at(i).Get(); }
    // Delivers the hit to one part at its own position; the part has to pass it on for the rest of
    // the stack to break.
    void HitPart(size_t i, const TestBall& ball, const glm::vec3& velocity) {
        BreakingObstaclePart* part = Part(i);
        engine::Collision contact = Contact(ball.collider, part->GetGameObject().GetComponent<engine::Collider>(),
                                            part->GetTransform().Position(), velocity);
        part->OnCollisionEnter(contact);
    }

    BreakingObstacle* obstacle = nullptr;
    std::vector<glm::vec3> breakPoints;
    // Declared last and therefore destroyed first, so the subscription goes before the vector its
    // callback writes to.
    engine::Subscription breaks;
};

TEST_F(BreakingObstacleTest, BreaksAllPartsAtOnceFromTheThresholdOn) {
    ASSERT_NE(obstacle, nullptr);
    ASSERT_EQ(obstacle->breakingParts.size(), 3u);
    // Speeds are derived from the obstacle's own threshold. With 6 the four hits come at 5.99,
    // 1.2, 6 and 18, which shows that the limit itself already breaks the stack and that weak hits
    // do not add up.
    const float threshold = obstacle->minVelocityForBreak;
    TestBall ball = MakeBall({0.f, 0.5f, -2.f});

    struct Hit {
        const char* name;
        float speed;
        bool brokenAfter;
    } hits[] = {
        {"just below", threshold - 0.01f, false},
        {"far below", threshold * 0.2f, false},
        {"exactly at", threshold, true},
        {"harder, after breaking", threshold * 3.f, true},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.name);
        // The middle part takes each hit, yet the checks below cover the three parts, since they
        // must change state together.
        HitPart(1, ball, {0.f, 0.f, hit.speed});
        EXPECT_EQ(obstacle->IsBreaking(), hit.brokenAfter);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Part(i)->IsBreaking(), hit.brokenAfter);
            // Parts are held kinematic while the stack stands; breaking has to release them or the
            // throw could not move them.
            EXPECT_EQ(Part(i)->GetGameObject().GetComponent<engine::Rigidbody>()->IsKinematic(), !hit.brokenAfter);
        }
    }
    // Two of the four hits reach the threshold but only one break is reported: a broken stack
    // ignores further hits.
    ASSERT_EQ(breakPoints.size(), 1u);
    // Compared before any frame runs, while the struck part is still where the contact was made.
    EXPECT_LT(glm::distance(breakPoints[0], Part(1)->GetTransform().Position()), 1e-4f);

    // Thrown: every part flies off along the hit, forward.
    const glm::vec3 before = Part(0)->GetTransform().Position();
    Run(0.2f);
    EXPECT_GT(Part(0)->GetTransform().Position().z, before.z);
}

TEST_F(BreakingObstacleTest, OnlyTheBallComponentBreaksIt) {
    ASSERT_NE(obstacle, nullptr);
    // Tagged and with flight, but without the ball component. At 100 the speed is far above the
    // threshold, so only the missing component can be what stops the break.
    TestBall notBall = MakeBall({0.f, 0.5f, -2.f}, true, true, false);
    HitPart(0, notBall, {0.f, 0.f, 100.f});
    EXPECT_FALSE(obstacle->IsBreaking());
}

TEST_F(BreakingObstacleTest, AHitWithNoDirectionThrowsNothingAndBreaksCleanly) {
    ASSERT_NE(obstacle, nullptr);
    BreakingObstaclePart* part = Part(0);
    // With both offset limits at zero nothing random is added, and the throw direction stays a
    // true zero vector. Normalising such a vector divides by zero and yields NaN, which would then
    // spread into the body's velocity.
    part->minOffset = part->maxOffset = glm::vec3(0.f);
    part->Break(glm::vec3(0.f), part->GetTransform().Position());
    EXPECT_TRUE(part->IsBreaking());
    // One frame lets physics take up whatever the break applied before the velocity is read.
    Frame();
    const glm::vec3 velocity = part->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_FALSE(std::isnan(velocity.x) || std::isnan(velocity.y) || std::isnan(velocity.z));
}

TEST_F(BreakingObstacleTest, ASnowmanSnowsWhereItBroke) {
    ASSERT_NE(obstacle, nullptr);
    GameObject& root = obstacle->GetGameObject();
    auto* snowMan = root.AddComponent<SnowMan>();
    snowMan->breakingObstacle = obstacle;
    snowMan->snowEffect = engine::ResourceRef<engine::GameObject>("Effects/Snow");
    // Called by hand once the obstacle and the effect are both assigned, so that it runs with its
    // fields in place.
    snowMan->Awake();
    TestBall ball = MakeBall({0.f, 0.5f, -2.f});

    HitPart(2, ball, {0.f, 0.f, 50.f});
    auto effects = EffectsUnder(root);
    ASSERT_EQ(effects.size(), 1u);
    // Parented to the root but placed at the struck part: the position must come from the break
    // point and not from the parent.
    EXPECT_EQ(effects[0]->GetTransform().Parent(), &root.GetTransform());
    EXPECT_LT(glm::distance(effects[0]->GetTransform().Position(), Part(2)->GetTransform().Position()), 1e-4f);
}

class FirstHitTest : public levelobjecttest::LevelObjectScene {};

TEST_F(FirstHitTest, HydrantAndCollisionEffectPlayOnTheFirstHitOnly) {
    GameObject* street = Make("Street");
    GameObject* hydrantObject;
    GameObject* boxObject;
    GameObject* effectPlace;
    {
        engine::LifecycleSuspension building;
        hydrantObject = Solid(scene, "Hydrant", {2.f, 0.f, 0.f});
        // The hydrant needs a parent because its water is placed beside it and not under it; the
        // street is where the test looks for it.
        hydrantObject->GetTransform().SetParent(&street->GetTransform());
        hydrantObject->AddComponent<Hydrant>()->waterEffect = engine::ResourceRef<engine::GameObject>("Effects/Water");
        boxObject = Solid(scene, "Box", {-2.f, 0.f, 0.f});
        // One unit above the box, in an object of its own, so an effect created under the box
        // itself would not be counted here.
        effectPlace = Make("EffectPlace", {-2.f, 1.f, 0.f});
        auto* effect = boxObject->AddComponent<CollisionEffect>();
        effect->effect = engine::ResourceRef<engine::GameObject>("Effects/HitEffect");
        effect->effectTransform = &effectPlace->GetTransform();
    }
    auto* hydrant = hydrantObject->GetComponent<Hydrant>();
    auto* boxEffect = boxObject->GetComponent<CollisionEffect>();
    TestBall ball = MakeBall({0.f, 0.f, -1.f});

    // Each object is struck three times in a row with no frame between, so the single effect
    // cannot be due to an earlier one having expired.
    for (int hit = 0; hit < 3; ++hit) {
        engine::Collision onHydrant = Contact(ball.collider, hydrantObject->GetComponent<engine::Collider>(), {});
        hydrant->OnCollisionEnter(onHydrant);
        engine::Collision onBox = Contact(ball.collider, boxObject->GetComponent<engine::Collider>(), {});
        boxEffect->OnCollisionEnter(onBox);
    }
    // The water beside the hydrant, under its parent; the effect under its own place.
    auto water = street->GetComponentsInChildren<EffectHandler>();
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0]->GetTransform().Parent(), &street->GetTransform());
    EXPECT_LT(glm::distance(water[0]->GetTransform().Position(), glm::vec3(2.f, 0.f, 0.f)), 1e-4f);
    EXPECT_EQ(EffectsUnder(*effectPlace).size(), 1u);
    EXPECT_TRUE(hydrant->IsEffectPlayed());
    EXPECT_TRUE(boxEffect->WasCollision());

    // A tenth of a second beyond the effect's lifetime leaves room for frame rounding.
    Run(CollisionEffect::kEffectTime + 0.1f);
    EXPECT_TRUE(EffectsUnder(*effectPlace).empty());  // played once for its time, then gone
}

TEST_F(FirstHitTest, WhatCountsAsTheBallForEach) {
    // The two components recognise the ball by different parts: the hydrant by its flight, the
    // collision effect by the ball component. Both rows leave the tag off, so neither result
    // depends on it.
    struct Case {
        const char* name;
        bool withFlight;
        bool withBall;
        bool hydrantPlays;
        bool effectPlays;
    } cases[] = {
        {"flight only", true, false, true, false},
        {"ball only", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lasts for the whole pass, hits included. The handlers still run because the test calls
        // them itself.
        engine::LifecycleSuspension building;
        GameObject* object = Solid(scene, "Thing");
        auto* hydrant = object->AddComponent<Hydrant>();
        hydrant->waterEffect = engine::ResourceRef<engine::GameObject>("Effects/Water");
        auto* effect = object->AddComponent<CollisionEffect>();
        effect->effect = engine::ResourceRef<engine::GameObject>("Effects/HitEffect");
        TestBall ball = MakeBall({0.f, 0.f, -1.f}, false, c.withFlight, c.withBall);
        engine::Collision contact = Contact(ball.collider, object->GetComponent<engine::Collider>(), {});
        hydrant->OnCollisionEnter(contact);
        effect->OnCollisionEnter(contact);
        EXPECT_EQ(hydrant->IsEffectPlayed(), c.hydrantPlays);
        EXPECT_EQ(effect->WasCollision(), c.effectPlays);
    }
}

TEST_F(FirstHitTest, AMissingEffectIsLoggedAndTheHitStillCounts) {
    // Opened before the hit so that the error is captured.
    engine::ScopedLogCapture log;
    GameObject* object = Solid(scene, "Hydrant");
    auto* hydrant = object->AddComponent<Hydrant>();
    TestBall ball = MakeBall({0.f, 0.f, -1.f});
    engine::Collision contact = Contact(ball.collider, object->GetComponent<engine::Collider>(), {});
    hydrant->OnCollisionEnter(contact);
    // The hit is marked as used even with nothing to play, so later hits do not log the same error
    // again.
    EXPECT_TRUE(hydrant->IsEffectPlayed());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Hydrant on \"Hydrant\": waterEffect is not set"));
}

class RagdollObstacleTest : public levelobjecttest::LevelObjectScene {
protected:
    RagdollObstacleTest() {
        engine::LifecycleSuspension building;
        GameObject* object = Make("Dummy");
        body = object->AddComponent<engine::Rigidbody>();
        // Without gravity the push is the one source of velocity, and the tests can read it
        // directly. The body is left dynamic, since a kinematic one would not respond to a force.
        body->SetUseGravity(false);
        body->SetMass(2.f);
        object->AddComponent<engine::BoxCollider>();
        obstacle = object->AddComponent<RagdollObstacle>();
        obstacle->forceCoefficient = 10.f;
    }
    engine::Rigidbody* body = nullptr;
    RagdollObstacle* obstacle = nullptr;
};

TEST_F(RagdollObstacleTest, TheFirstPassOfTheBallPushesItOnce) {
    // Has the tag but no flight. It must neither push the obstacle nor use up its one push, which
    // the real ball needs just after.
    TestBall notFlight = MakeBall({0.f, 5.f, 0.f}, true, false);
    notFlight.body->SetVelocity({0.f, 0.f, 4.f});
    obstacle->OnTriggerEnter(*notFlight.collider);
    EXPECT_TRUE(obstacle->IsRagdollAvailable());

    TestBall ball = MakeBall({0.f, 5.f, 0.f});
    ball.body->SetVelocity({0.f, 0.f, 4.f});
    obstacle->OnTriggerEnter(*ball.collider);
    EXPECT_FALSE(obstacle->IsRagdollAvailable());
    Frame();
    // A force of 10 x 4 along +z for one step on a mass of 2: 40 / 2 x 0.02.
    EXPECT_NEAR(body->Velocity().z, 0.4f, 0.02f);

    // A second push would bring the speed to about 0.8, so an unchanged 0.4 shows that the
    // obstacle reacts once.
    obstacle->OnTriggerEnter(*ball.collider);
    Frame();
    EXPECT_NEAR(body->Velocity().z, 0.4f, 0.02f);
}

TEST_F(RagdollObstacleTest, AStillBallPushesNothing) {
    TestBall ball = MakeBall({0.f, 5.f, 0.f});
    obstacle->OnTriggerEnter(*ball.collider);
    Frame();
    // The pass is used up even though 10 x 0 gives no force: availability depends on who passed
    // and not on how hard it pushed.
    EXPECT_FALSE(obstacle->IsRagdollAvailable());
    // A NaN velocity would fail here as well, because NaN is not less than any number.
    EXPECT_LT(glm::length(body->Velocity()), 1e-6f);
}

}  // namespace
