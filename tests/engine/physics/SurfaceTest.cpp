// Physics materials and continuous collision detection in the Bullet world: how two surfaces
// combine their bounciness and friction, the default material, and a fast body against a thin wall.
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::PhysicsMaterial;
using engine::PhysicsMaterialCombine;
using engine::physics::PhysicsSettings;

// Each call makes a new material, so changing one surface leaves the others alone. The friction
// combine mode isn't set here and stays as PhysicsMaterial constructs it.
std::shared_ptr<PhysicsMaterial> Material(float bounciness, PhysicsMaterialCombine bounce, float dynamicFriction = 0.6f,
                                          float staticFriction = 0.6f) {
    auto material = std::make_shared<PhysicsMaterial>();
    material->SetBounciness(bounciness);
    material->SetBounceCombine(bounce);
    material->SetDynamicFriction(dynamicFriction);
    material->SetStaticFriction(staticFriction);
    return material;
}

// A Bullet world without gravity unless asked, one fixed step per frame.
class SurfaceTest : public ::testing::Test {
protected:
    // Must run first in a test: scene is null until then, and Wall and Ball dereference it. It
    // isn't in SetUp because some tests pass their own settings, such as a default material or
    // normal gravity.
    void Start(PhysicsSettings settings = NoGravity()) {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(std::move(settings));
        engine = std::make_unique<engine::Engine>(clock, options);
        scene = &engine->CreateScene("surfaces");
    }
    // Zeroes the gravity and leaves the other settings as constructed. A ball then flies straight
    // along z, and its speed changes through contact rather than falling.
    static PhysicsSettings NoGravity() {
        PhysicsSettings settings;
        settings.gravity = glm::vec3(0.f);
        return settings;
    }
    // The size is the full extent: at z 3 with depth 1, the near face is at z 2.5. Without a
    // Rigidbody the collider is static; with kinematicBody it has a body that forces don't move.
    // The caller destroys the wall.
    engine::GameObject* Wall(const glm::vec3& position, const glm::vec3& size, bool kinematicBody = false) {
        auto* object = scene->CreateGameObject("Wall");
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        if (kinematicBody) object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return object;
    }
    // The body is dynamic and at rest. Callers run one fixed step before they give it a velocity,
    // so it is still at the given position when the flight starts.
    engine::Rigidbody* Ball(const glm::vec3& position, float radius, engine::CollisionDetectionMode mode) {
        auto* object = scene->CreateGameObject("Ball");
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetMass(0.45f);
        body->SetAngularDrag(0.f);
        body->SetCollisionDetectionMode(mode);
        return body;
    }
    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) engine->Step(engine::Time::FixedDeltaTime());
    }
    // The share of its speed a ball sent at 10 units a second keeps, meeting a wall head on.
    float Rebound(std::shared_ptr<PhysicsMaterial> ballMaterial, std::shared_ptr<PhysicsMaterial> wallMaterial) {
        // The near face is at z 2.5, so the ball of radius 0.25 touches it with its centre at z
        // 2.25. At 10 units a second and 0.02 s a step that takes about 12 steps, well within the
        // 40 run below.
        engine::GameObject* wall = Wall({0.f, 0.f, 3.f}, {4.f, 4.f, 1.f});
        // A null material skips the setter, which leaves the collider without one, so that the
        // world's default applies.
        if (wallMaterial) wall->GetComponent<engine::BoxCollider>()->SetMaterial(wallMaterial);
        engine::Rigidbody* ball = Ball({0.f, 0.f, 0.f}, 0.25f, engine::CollisionDetectionMode::Discrete);
        if (ballMaterial) ball->GetGameObject().GetComponent<engine::SphereCollider>()->SetMaterial(ballMaterial);
        FixedSteps(1);
        ball->SetVelocity({0.f, 0.f, 10.f});
        FixedSteps(40);
        // The ball comes back along -z, so the sign is turned: a velocity of -5 gives 0.5. A ball
        // that missed the wall and kept its speed would give -1, which no expected value comes
        // near.
        const float kept = -ball->Velocity().z / 10.f;
        // Both objects go at once, since the next call builds its wall and ball in the same places
        // of the same scene.
        engine::Lifecycle::DestroyImmediate(*wall);
        engine::Lifecycle::DestroyImmediate(ball->GetGameObject());
        return kept;
    }

    // Declared before the engine that is given it, so it is destroyed after the engine.
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
    engine::Scene* scene = nullptr;
};

// With values 0.8 and 0.2, the average is 0.5, the minimum 0.2, the product 0.16 and the maximum
// 0.8. When the modes differ, the stronger one decides for both sides, in the rising order
// Average, Minimum, Multiply, Maximum. So Minimum with Multiply gives 0.16, and Multiply with
// Maximum gives 0.8.
TEST(PhysicsMaterialTest, CombineModesAndWhichModeWins) {
    using M = PhysicsMaterialCombine;
    struct Case {
        M a, b;
        float expected;
    } cases[] = {
        {M::Average, M::Average, 0.5f},  {M::Minimum, M::Average, 0.2f}, {M::Average, M::Multiply, 0.16f},
        {M::Maximum, M::Average, 0.8f},  {M::Minimum, M::Multiply, 0.16f}, {M::Multiply, M::Maximum, 0.8f},
        {M::Minimum, M::Minimum, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.8f, c.a, 0.2f, c.b), c.expected)
            << static_cast<int>(c.a) << " with " << static_cast<int>(c.b);
        // Each value moves together with its mode, so the result must not depend on which surface
        // is named first.
        EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, c.b, 0.8f, c.a), c.expected) << "either order";
    }
}

// Checks in simulated contacts the rule that CombineModesAndWhichModeWins checks on the bare
// function. One world serves every case, because Rebound removes what it made.
TEST_F(SurfaceTest, ABallBouncesOffAWallByTheCombinedBounciness) {
    Start();
    using M = PhysicsMaterialCombine;
    struct Case {
        M ballMode, wallMode;
        float expected;
    } cases[] = {
        {M::Average, M::Average, 0.5f}, {M::Minimum, M::Average, 0.2f}, {M::Multiply, M::Average, 0.16f},
        {M::Maximum, M::Average, 0.8f}, {M::Minimum, M::Maximum, 0.8f},
    };
    for (const Case& c : cases) {
        // The ball has 0.8 and the wall 0.2. With Average on both sides the ball arrives at 10 and
        // should leave at about 5, which gives 0.5.
        const float kept = Rebound(Material(0.8f, c.ballMode), Material(0.2f, c.wallMode));
        EXPECT_NEAR(kept, c.expected, 0.04f) << static_cast<int>(c.ballMode) << " against " << static_cast<int>(c.wallMode);
    }
}

TEST_F(SurfaceTest, AColliderWithoutAMaterialHasTheWorldsDefault) {
    PhysicsSettings settings = NoGravity();
    // 0.6 differs from the built-in bounciness of 0, so a bounce shows that this material was used
    // and not the built-in one.
    auto fallback = Material(0.6f, PhysicsMaterialCombine::Average);
    settings.defaultMaterial = fallback;
    Start(settings);
    EXPECT_NEAR(Rebound(nullptr, nullptr), 0.6f, 0.04f) << "both sides default";
    // The ball's 0.2 and the default's 0.6 average to 0.4, so the default combines like a material
    // set by hand.
    EXPECT_NEAR(Rebound(Material(0.2f, PhysicsMaterialCombine::Average), nullptr), 0.4f, 0.04f) << "the wall is default";
}

TEST_F(SurfaceTest, ATemplateWithAnUnusableMaterialLoadsWithTheDefaultAndSaysWhere) {
    Start();
    testsupport::TempContentRoot content("zesto-surface");
    // Must come before the first Instantiate, as the templates name their components by type.
    engine::RegisterPhysicsTypes();
    struct Case {
        const char* name;
        const char* fields;       // of the material's file; null: no file at all
        const char* badField;     // named in the material file's error
    } cases[] = {
        {"Missing", nullptr, nullptr},
        {"NegativeFriction", R"({"dynamicFriction": -0.2})", "dynamicFriction"},
        {"NegativeStatic", R"({"staticFriction": -1})", "staticFriction"},
        {"TooBouncy", R"({"bounciness": 1.5})", "bounciness"},
        {"BelowZero", R"({"bounciness": -0.1})", "bounciness"},
        {"UnknownCombine", R"({"bounciness": 0.3, "frictionCombine": "Sideways"})", "frictionCombine"},
        {"CombineOutOfRange", R"({"bounceCombine": 7})", "bounceCombine"},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("PhysicsMaterials/") + c.name;
        // The case without fields writes no asset, so its template points to a file that doesn't
        // exist.
        if (c.fields)
            content.Write("Resources/" + path + ".asset",
                          std::string(R"({"type": "PhysicsMaterial", "fields": )") + c.fields + "}");
        const std::string prefab = std::string("Balls/") + c.name;
        content.Write("Resources/" + prefab + ".prefab",
                      std::string(R"({"name": "Ball", "components": [{"type": "SphereCollider", "fields": )") +
                          R"({"radius": 0.2, "material": ")" + path + R"("}}]})");
        // A new capture for each case, opened just before the load, so that an error from an
        // earlier case can't satisfy the checks below.
        engine::ScopedLogCapture log;
        engine::GameObject* ball = engine::Instantiate(prefab);
        // ASSERT leaves the test at once, so the lines below don't dereference a null ball.
        ASSERT_NE(ball, nullptr) << c.name;
        const auto* collider = ball->GetComponent<engine::SphereCollider>();
        // One bad field refuses the whole material: UnknownCombine has a usable bounciness of 0.3,
        // yet the collider gets no material. The path from the template is still kept.
        EXPECT_EQ(collider->Material(), nullptr) << c.name << ": the default material is used";
        EXPECT_EQ(collider->MaterialPath(), path);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, prefab + ".prefab")) << c.name << ": the template is named";
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'material'")) << c.name << ": its field is named";
        // When the asset exists there are two places to name: the template that refers to it, and
        // the asset with its bad field. A missing file has no field to blame.
        if (c.badField) {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, path + ".asset")) << c.name;
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("'") + c.badField + "'")) << c.name;
        }
        engine::Lifecycle::DestroyImmediate(*ball);
    }
    // A good one is used, without a word.
    content.Write("Resources/PhysicsMaterials/Good.asset",
                  R"({"type": "PhysicsMaterial", "fields": {"bounciness": 0.4, "bounceCombine": "Maximum"}})");
    content.Write("Resources/Balls/Good.prefab",
                  R"({"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"material": "PhysicsMaterials/Good"}}]})");
    engine::ScopedLogCapture log;
    engine::GameObject* ball = engine::Instantiate("Balls/Good");
    ASSERT_NE(ball, nullptr);
    const PhysicsMaterial* good = ball->GetComponent<engine::SphereCollider>()->Material();
    ASSERT_NE(good, nullptr);
    EXPECT_FLOAT_EQ(good->Bounciness(), 0.4f);
    EXPECT_EQ(good->BounceCombine(), PhysicsMaterialCombine::Maximum);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SurfaceTest, StaticFrictionHoldsABoxOnASlopeThatDynamicFrictionWouldLetSlide) {
    // Built directly and not through NoGravity, since the box needs its weight both to press on
    // the slope and to slide.
    PhysicsSettings settings;
    Start(settings);
    // A slope of 30 degrees: a box stays put while the friction is above tan 30 (0.58).
    struct Case {
        float staticFriction;
        bool holds;
    } cases[] = {{0.9f, true}, {0.3f, false}};
    for (const Case& c : cases) {
        auto* slope = Wall({0.f, 0.f, 0.f}, {6.f, 0.2f, 6.f});
        slope->GetTransform().SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(1.f, 0.f, 0.f)));
        // The dynamic friction is 0.3 in both cases, below tan 30, so the static friction alone
        // decides the outcome. Box and slope share this material, and averaging 0.9 with 0.9
        // leaves 0.9.
        auto surface = Material(0.f, PhysicsMaterialCombine::Average, 0.3f, c.staticFriction);
        slope->GetComponent<engine::BoxCollider>()->SetMaterial(surface);
        auto* box = scene->CreateGameObject("Box");
        box->GetTransform().SetRotation(slope->GetTransform().Rotation());
        // 0.35 is half the slope's thickness plus half the box, 0.1 + 0.25, so the box starts just
        // touching. The offset is rotated with the slope to point along its normal.
        box->GetTransform().SetPosition(slope->GetTransform().Rotation() * glm::vec3(0.f, 0.35f, 0.f));
        box->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        box->GetComponent<engine::BoxCollider>()->SetMaterial(surface);
        box->AddComponent<engine::Rigidbody>();
        const glm::vec3 start = box->GetTransform().Position();
        // 100 steps are 2 s. With friction 0.3 the box gains about 9.81 x (0.5 - 0.3 x 0.87) = 2.4
        // m/s each second, enough to pass the 0.5 limit easily.
        FixedSteps(100);
        const float moved = glm::length(box->GetTransform().Position() - start);
        if (c.holds) EXPECT_LT(moved, 0.05f) << "static friction " << c.staticFriction;
        else EXPECT_GT(moved, 0.5f) << "static friction " << c.staticFriction;
        engine::Lifecycle::DestroyImmediate(*slope);
        engine::Lifecycle::DestroyImmediate(*box);
    }
}

TEST_F(SurfaceTest, AFastBallPassesAThinWallWhenDiscreteAndNeverWhenContinuous) {
    Start();
    // The ball of the game at its shot speed: 0.36 m a step against walls thinner than that.
    constexpr float kRadius = 0.22f, kSpeed = 18.f, kWallZ = 5.f;
    for (bool kinematicWall : {false, true}) {
        for (float thickness : {0.1f, 0.3f}) {
            int discreteThrough = 0;
            // 36 starts a hundredth apart cover 0.36, exactly the distance of one step at this
            // speed.
            for (int k = 0; k < 36; ++k) {
                for (auto mode : {engine::CollisionDetectionMode::Discrete, engine::CollisionDetectionMode::Continuous}) {
                    auto* wall = Wall({0.f, 0.f, kWallZ}, {4.f, 4.f, thickness}, kinematicWall);
                    wall->GetComponent<engine::BoxCollider>()->SetMaterial(Material(0.3f, PhysicsMaterialCombine::Average));
                    // Each start a hundredth further on, so the steps meet the wall at every depth.
                    engine::Rigidbody* ball = Ball({0.f, 0.f, 0.01f * float(k)}, kRadius, mode);
                    ball->GetGameObject().GetComponent<engine::SphereCollider>()->SetMaterial(
                        Material(0.5f, PhysicsMaterialCombine::Average));
                    FixedSteps(1);
                    ball->SetVelocity({0.f, 0.f, kSpeed});
                    // Free flight would cover 10.8 in 30 steps, so a ball that got through ends
                    // far beyond the wall at z 5 and one that bounced is well in front of it.
                    FixedSteps(30);
                    const float z = ball->GetTransform().Position().z;
                    if (mode == engine::CollisionDetectionMode::Discrete) {
                        discreteThrough += z > kWallZ;
                    } else {
                        EXPECT_LT(z, kWallZ) << "continuous, start " << k << ", thickness " << thickness
                                             << (kinematicWall ? ", kinematic wall" : ", static wall");
                        // The bouncinesses 0.3 and 0.5 average to 0.4, a return speed of about
                        // 7.2. The limit of 3.6 leaves room for solver error but fails a ball that
                        // merely stops at the wall.
                        EXPECT_LT(ball->Velocity().z, -0.2f * kSpeed) << "it bounces back, start " << k;
                    }
                    engine::Lifecycle::DestroyImmediate(*wall);
                    engine::Lifecycle::DestroyImmediate(ball->GetGameObject());
                }
            }
            // Whether a discrete ball tunnels depends on where its steps fall, so one passage
            // among the 36 starts is enough. Nothing is asserted for the 0.3 wall.
            if (thickness < 0.2f) EXPECT_GT(discreteThrough, 0) << "a discrete ball tunnels through a thin wall";
        }
    }
}

// An off-centre hit would turn a wall that still reacted like a dynamic body, and the ball would
// come back slower. Comparing return speeds along the wall's width reveals that.
TEST_F(SurfaceTest, AKinematicWallIsAsFirmAsAStaticOneWhereverItIsHit) {
    Start();
    enum class Kind { Static, KinematicFromTheStart, KinematicAfterBeingDynamic };
    auto bounce = [&](Kind kind, float x) {
        engine::GameObject* wall = scene->CreateGameObject("Wall");
        // Kept inactive while it is put together, so that KinematicFromTheStart is never active as
        // a dynamic body.
        wall->SetActive(false);
        wall->GetTransform().SetPosition({0.f, 1.f, 5.f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({3.f, 2.f, 0.3f});
        wall->GetComponent<engine::BoxCollider>()->SetMaterial(Material(0.f, PhysicsMaterialCombine::Average));
        // Null for the static wall; the two lines that use it run only for the kinds that have a
        // body.
        engine::Rigidbody* body = kind == Kind::Static ? nullptr : wall->AddComponent<engine::Rigidbody>();
        if (kind == Kind::KinematicFromTheStart) body->SetIsKinematic(true);
        wall->SetActive(true);
        if (kind == Kind::KinematicAfterBeingDynamic) {
            // One step as an active dynamic body before the switch. Without gravity or contact the
            // wall stays in place, so the three kinds are hit at the same spot.
            FixedSteps(1);
            body->SetIsKinematic(true);
        }
        // The wall reaches to x 1.5, so at x 1.2 the ball's edge, at 1.42, still meets the face.
        // Its centre touches at z 4.63, in the fifth of the ten steps.
        engine::Rigidbody* ball = Ball({x, 0.8f, 3.f}, 0.22f, engine::CollisionDetectionMode::Discrete);
        ball->GetGameObject().GetComponent<engine::SphereCollider>()->SetMaterial(Material(0.5f, PhysicsMaterialCombine::Average));
        FixedSteps(1);
        ball->SetVelocity({0.f, 0.f, 18.f});
        FixedSteps(10);
        const float vz = ball->Velocity().z;
        engine::Lifecycle::DestroyImmediate(*wall);
        engine::Lifecycle::DestroyImmediate(ball->GetGameObject());
        return vz;
    };
    // The static wall hit at its middle sets the reference. Bounciness 0 and 0.5 average to 0.25,
    // a return of about -4.5, so the check against -3.6 first makes sure that the reference is a
    // real bounce.
    const float firm = bounce(Kind::Static, 0.f);
    EXPECT_LT(firm, -0.2f * 18.f);
    for (Kind kind : {Kind::Static, Kind::KinematicFromTheStart, Kind::KinematicAfterBeingDynamic}) {
        for (float x : {0.f, 0.6f, 1.2f}) {
            EXPECT_NEAR(bounce(kind, x), firm, 0.3f) << "wall kind " << static_cast<int>(kind) << ", hit at x " << x;
        }
    }
}

}  // namespace
