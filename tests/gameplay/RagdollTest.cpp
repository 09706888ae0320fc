// Knock-downs: when a hit is strong enough, where its force goes, which events come in which
// order, and the cases that must not knock anybody down.
#include "HumansScene.h"

#include "engine/data/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/Bone.h"
#include "gameplay/Enemy.h"
#include "gameplay/Equipment.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/Ragdoll.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rigidbody;

// Moves its kinematic body by `velocity` every fixed step.
class Mover : public engine::Component {
public:
    void FixedUpdate() override {
        auto* body = GetGameObject().GetComponent<Rigidbody>();
        if (body) body->MovePosition(body->Position() + velocity * engine::Time::FixedDeltaTime());
    }
    glm::vec3 velocity{0.f};
};

class RagdollTest : public gameplaytest::HumansScene {
protected:
    // A figure of loose sphere bones (no joints) under a stage object, so each bone's own
    // velocity shows the force it got.
    struct Figure {
        GameObject* root = nullptr;
        Ragdoll* ragdoll = nullptr;
        std::vector<Bone*> bones;
        Equipment* hat = nullptr;
    };

    Figure BuildFigure(const glm::vec3& at, const std::vector<glm::vec3>& boneOffsets, bool withHat = false) {
        Figure figure;
        stage = Make("Stage");
        figure.root = Make("Figure", at, &stage->GetTransform());
        figure.ragdoll = figure.root->AddComponent<Ragdoll>();
        figure.ragdoll->velocityForStart = 2.f;
        figure.ragdoll->radiusHit = 0.5f;
        std::vector<engine::Ref<Bone>> bones;
        for (size_t i = 0; i < boneOffsets.size(); ++i) {
            GameObject* limb = Make("Bone" + std::to_string(i), at + boneOffsets[i], &figure.root->GetTransform());
            limb->SetTag("character");
            limb->AddComponent<Rigidbody>();
            limb->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            figure.bones.push_back(limb->AddComponent<Bone>());
            bones.emplace_back(figure.bones.back());
        }
        std::vector<engine::Ref<Equipment>> equipment;
        if (withHat) {
            GameObject* hat = Make("Hat", at + glm::vec3(0.f, 1.f, 0.f), &figure.root->GetTransform());
            hat->AddComponent<Rigidbody>()->SetIsKinematic(true);
            hat->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            figure.hat = hat->AddComponent<Equipment>();
            equipment.emplace_back(figure.hat);
        }
        figure.ragdoll->FillBones(bones);
        figure.ragdoll->Play(equipment);
        return figure;
    }

    GameObject* Shoot(const std::string& tag, const glm::vec3& from, const glm::vec3& velocity) {
        GameObject* ball = Make(tag + "Shot", from);
        ball->SetTag(tag);
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        ball->AddComponent<Mover>()->velocity = velocity;
        return ball;
    }

    GameObject* stage = nullptr;
};

// A hit knocks the figure down from velocityForStart on: just below stays standing, exactly at
// it and above fall, and only the first strong hit counts.
TEST_F(RagdollTest, AHitKnocksDownFromTheThresholdOn) {
    struct Case {
        const char* name;
        glm::vec3 velocity;
        bool down;
    };
    const Case cases[] = {
        {"weak", {0.f, 0.f, 1.99f}, false},
        {"exactly the threshold", {0.f, 0.f, 2.f}, true},
        {"strong", {3.f, 0.f, 4.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure figure = BuildFigure({0, 5, 0}, {{0, 0, 0}, {0, 1, 0}});
        int publicCount = 0;
        auto sub = Ragdoll::OnRagdollEnablePublic.Subscribe([&] { ++publicCount; });
        figure.bones[0]->OnBoneCollision.Raise(glm::vec3(0, 5, 0), c.velocity, true);
        EXPECT_EQ(figure.ragdoll->InRagdoll(), c.down);
        EXPECT_EQ(publicCount, c.down ? 1 : 0);
        for (Bone* bone : figure.bones) EXPECT_EQ(bone->Body()->IsKinematic(), !c.down);
        figure.bones[1]->OnBoneCollision.Raise(glm::vec3(0, 6, 0), {0, 0, 9}, true);
        EXPECT_TRUE(figure.ragdoll->InRagdoll());
        EXPECT_EQ(publicCount, 1) << "a figure that is down is not knocked down again";
        engine::Lifecycle::DestroyImmediate(*stage);
    }
}

// A real ball that meets a bone too slowly leaves the figure standing and that bone deaf for
// good; a fast ball on the same bone then does nothing, on another bone it knocks the figure down.
TEST_F(RagdollTest, ABoneReportsOnceEvenAWeakHit) {
    SetLocation(StageType::Moon);  // no gravity: the bones stay where they are put
    Figure figure = BuildFigure({0, 1, 0}, {{0, 0, 0}, {0, 0, 2}});
    Frame();
    std::vector<bool> balls;
    auto sub = figure.bones[0]->OnBoneCollision.Subscribe(
        [&](const glm::vec3&, const glm::vec3&, bool ball) { balls.push_back(ball); });

    GameObject* slow = Shoot("ball", {-0.6f, 1, 0}, {1.f, 0, 0});
    Run(0.6f);
    EXPECT_EQ(balls, std::vector<bool>{true});
    EXPECT_TRUE(figure.bones[0]->HasReported());
    EXPECT_FALSE(figure.ragdoll->InRagdoll());
    engine::Lifecycle::Destroy(*slow);
    Frame();

    GameObject* fast = Shoot("ball", {0, 1, -0.6f}, {0, 0, 10.f});
    Run(0.1f);
    EXPECT_FALSE(figure.ragdoll->InRagdoll()) << "the bone that reported stays deaf";
    EXPECT_EQ(balls.size(), 1u);
    engine::Lifecycle::Destroy(*fast);
    Frame();

    Shoot("ball", {-0.6f, 1, 2}, {10.f, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(figure.ragdoll->InRagdoll());
    EXPECT_TRUE(figure.bones[1]->HasReported());
    EXPECT_TRUE(figure.bones[1]->IsBallCollision());
}

// Untagged things touching a bone are no hit; a "character" (a human body) is, with its flag off.
TEST_F(RagdollTest, OnlyTheBallAndOtherHumansHitABone) {
    SetLocation(StageType::Moon);
    Figure figure = BuildFigure({0, 1, 0}, {{0, 0, 0}});
    Frame();
    Shoot("Untagged", {-0.6f, 1, 0}, {10.f, 0, 0});
    Run(0.2f);
    EXPECT_FALSE(figure.bones[0]->HasReported());
    EXPECT_FALSE(figure.ragdoll->InRagdoll());

    Shoot("character", {0.6f, 1, 0}, {-10.f, 0, 0});
    Run(0.2f);
    EXPECT_TRUE(figure.ragdoll->InRagdoll());
    EXPECT_FALSE(figure.bones[0]->IsBallCollision());
}

// The force of a hit by distance: the bone the point lies in gets nothing, a bone near the edge
// of radiusHit gets most of v x k (each axis held to maxForce with its sign), and the bones out
// of reach get the counter-push: horizontal axes against the hit, the vertical one with it.
// A ball hit uses the ball coefficients, a human hit the human ones.
TEST_F(RagdollTest, ForcesFollowTheDistanceFromTheHit) {
    SetLocation(StageType::Moon);  // no gravity, so a bone's velocity is its force alone
    struct Case {
        const char* name;
        bool ball;
    };
    for (const Case& c : {Case{"ball", true}, Case{"human", false}}) {
        SCOPED_TRACE(c.name);
        const glm::vec3 p{0, 3, 0};
        Figure figure = BuildFigure(p, {{0, 0, 0}, {0.55f, 0, 0}, {3, 0, 0}});
        Ragdoll& r = *figure.ragdoll;
        r.forceCoefficientsBall = {1, 2, 3};
        r.forceCoefficientsHuman = {2, 1, 1};
        r.maxForce = {100, 100, 10};
        r.additionalForceCoefficientBall = {1, 1, 1};
        r.additionalForceCoefficientHuman = {0.5f, 0.5f, 0.5f};
        r.maxAdditionalForce = {3, 3, 3};
        Frame();
        const glm::vec3 v{4, 2, -6};
        figure.bones[0]->OnBoneCollision.Raise(p, v, c.ball);
        Frame();

        const float dt = engine::Time::FixedDeltaTime();  // a force acts over one step; mass 1
        const glm::vec3 k = c.ball ? r.forceCoefficientsBall : r.forceCoefficientsHuman;
        const float a = 0.45f / 0.5f;  // the near bone's surface is 0.45 from the point
        glm::vec3 near = v * a * k;
        near.z = std::max(near.z, -10.f);
        const glm::vec3 k2 = c.ball ? r.additionalForceCoefficientBall : r.additionalForceCoefficientHuman;
        const glm::vec3 push = glm::clamp(glm::vec3(-v.x * k2.x, v.y * k2.y, -v.z * k2.z), -3.f, 3.f);

        const glm::vec3 inside = figure.bones[0]->Body()->Velocity();
        const glm::vec3 edge = figure.bones[1]->Body()->Velocity();
        const glm::vec3 far = figure.bones[2]->Body()->Velocity();
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            EXPECT_NEAR(inside[axis], 0.f, 1e-4f);
            EXPECT_NEAR(edge[axis], near[axis] * dt, 2e-3f);
            EXPECT_NEAR(far[axis], push[axis] * dt, 1e-3f);
        }
        engine::Lifecycle::DestroyImmediate(*stage);
        Frame();
    }
}

// The public knock-down comes before the figure's own, and both once.
TEST_F(RagdollTest, ThePublicEventComesBeforeTheOpponentsOwn) {
    Figure figure = BuildFigure({0, 5, 0}, {{0, 0, 0}});
    std::vector<std::string> heard;
    auto pub = Ragdoll::OnRagdollEnablePublic.Subscribe([&] { heard.push_back("public"); });
    auto own = figure.ragdoll->OnRagdollEnable.Subscribe([&] { heard.push_back("own"); });
    figure.bones[0]->OnBoneCollision.Raise(glm::vec3(0, 5, 0), {0, 0, 5}, true);
    figure.ragdoll->EnableRagdoll();
    EXPECT_EQ(heard, (std::vector<std::string>{"public", "own"}));
}

// Knocked down, the hat breaks off under the stage and flies; on the Moon nothing has gravity
// and the hat stays on.
TEST_F(RagdollTest, AttachmentsBreakOffExceptOnTheMoon) {
    struct Case {
        StageType location;
        bool breaks;
        bool gravity;
    };
    for (const Case& c : {Case{StageType::Field, true, true}, Case{StageType::Moon, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.location));
        SetLocation(c.location);
        Figure figure = BuildFigure({0, 5, 0}, {{0, 0, 0}, {0, 0.5f, 0}}, true);
        Frame();
        figure.bones[0]->OnBoneCollision.Raise(glm::vec3(0, 5, 0), {0, 0, 5}, true);
        EXPECT_TRUE(figure.ragdoll->InRagdoll());
        for (Bone* bone : figure.bones) EXPECT_EQ(bone->Body()->UseGravity(), c.gravity);
        EXPECT_EQ(figure.hat->WasBreak(), c.breaks);
        EXPECT_EQ(figure.hat->GetTransform().Parent(), c.breaks ? &stage->GetTransform() : &figure.root->GetTransform());
        EXPECT_EQ(figure.hat->GetGameObject().GetComponent<Rigidbody>()->IsKinematic(), !c.breaks);
        engine::Lifecycle::DestroyImmediate(*stage);
        Frame();
    }
}

// A figure that lies there from the stage's start was hit by nobody: it is a ragdoll, its
// attachments' colliders are off, and no knock-down is raised (no mission progress, no sound).
TEST_F(RagdollTest, AFigureFallenFromTheStartRaisesNoKnockDown) {
    int heard = 0;
    auto pub = Ragdoll::OnRagdollEnablePublic.Subscribe([&] { ++heard; });
    stage = Make("Stage");
    GameObject* root = Make("Figure", {0, 5, 0}, &stage->GetTransform());
    auto* ragdoll = root->AddComponent<Ragdoll>();
    ragdoll->startRagdollOnStart = true;
    auto own = ragdoll->OnRagdollEnable.Subscribe([&] { ++heard; });
    GameObject* limb = Make("Bone", {0, 5, 0}, &root->GetTransform());
    limb->AddComponent<Rigidbody>();
    limb->AddComponent<engine::SphereCollider>();
    Bone* bone = limb->AddComponent<Bone>();
    GameObject* hat = Make("Hat", {0, 6, 0}, &root->GetTransform());
    hat->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* hatCollider = hat->AddComponent<engine::SphereCollider>();
    auto* equipment = hat->AddComponent<Equipment>();
    ragdoll->FillBones({engine::Ref<Bone>(bone)});
    ragdoll->Play({engine::Ref<Equipment>(equipment)});

    EXPECT_TRUE(ragdoll->InRagdoll());
    EXPECT_FALSE(bone->Body()->IsKinematic());
    EXPECT_FALSE(hatCollider->Enabled());
    EXPECT_EQ(heard, 0);
}

// A figure switched off and on again (a stage reset) still hears its bones.
TEST_F(RagdollTest, BonesAreHeardAgainAfterTheFigureIsReenabled) {
    Figure figure = BuildFigure({0, 5, 0}, {{0, 0, 0}});
    figure.root->SetActive(false);
    figure.root->SetActive(true);
    figure.bones[0]->OnBoneCollision.Raise(glm::vec3(0, 5, 0), {0, 0, 5}, true);
    EXPECT_TRUE(figure.ragdoll->InRagdoll());
}

// A falling human knocks down the one it lands on: the shipped opponent above another is
// knocked down and drops onto it, whose bone reports a human hit.
TEST_F(RagdollTest, AFallingHumanKnocksDownTheOneBelow) {
    Ground();
    GameObject* below = engine::Instantiate("Humans/Enemy", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject* above = engine::Instantiate("Humans/Enemy", {0, 2.9f, 0.1f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    Frame();
    Ragdoll* lower = below->GetComponent<Ragdoll>();
    Ragdoll* upper = above->GetComponent<Ragdoll>();
    ASSERT_EQ(lower->Bones().size(), 7u);
    Run(0.5f);
    ASSERT_FALSE(lower->InRagdoll()) << "standing figures apart do not knock each other down";
    ASSERT_FALSE(upper->InRagdoll());

    upper->EnableRagdoll();
    Run(1.5f);
    EXPECT_TRUE(lower->InRagdoll());
    int humanHits = 0;
    for (const auto& bone : lower->Bones()) {
        if (bone && bone->HasReported() && !bone->IsBallCollision()) ++humanHits;
    }
    EXPECT_GE(humanHits, 1);
}

// The ground test looks at every collider in reach: an opponent whose own bones fill the sphere
// (more of them than a small fixed buffer holds) still sees the ground, and falls once it goes.
TEST_F(RagdollTest, TheGroundTestIsNotFooledByTheFiguresOwnBones) {
    GameObject* ground = Ground();
    GameObject* object = engine::Instantiate("Humans/Enemy", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(object, nullptr);
    auto* enemy = object->GetComponent<Enemy>();
    enemy->checkOnGround = true;
    enemy->downHumanRadius = 0.4f;
    Frame();
    ASSERT_NE(enemy->CurrentHumanInfo(), nullptr) << Problems();

    // Twelve more bones at the feet, all inside the test sphere.
    std::vector<engine::Ref<Bone>> bones = enemy->Ragdoll()->Bones();
    for (int i = 0; i < 12; ++i) {
        GameObject* toe = Make("Toe" + std::to_string(i), {0.02f * static_cast<float>(i) - 0.12f, 0.1f, 0.15f},
                               &enemy->CurrentHumanInfo()->GetTransform());
        toe->AddComponent<Rigidbody>();
        toe->AddComponent<engine::SphereCollider>()->SetRadius(0.03f);
        bones.emplace_back(toe->AddComponent<Bone>());
    }
    enemy->Ragdoll()->FillBones(bones);
    enemy->Ragdoll()->Play({});
    Frames(5);
    EXPECT_FALSE(enemy->Ragdoll()->InRagdoll());

    engine::Lifecycle::Destroy(*ground);
    Frames(2);
    EXPECT_TRUE(enemy->Ragdoll()->InRagdoll());
}

}  // namespace
