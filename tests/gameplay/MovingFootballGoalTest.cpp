/*
 * Checks how a goal with moving parts reacts when one of its defenders falls. The fixture spawns
 * two defenders, builds two kinematic shuttles and hands both lists to the goal before its
 * lifecycle runs. One test lets the movers get under way, sends a defender into its ragdoll, then
 * reads mover positions, tweens, animator controllers and facing. The other runs the same scene
 * with no fall, which shows that the stop comes from the fall and not from time passing.
 */
#include "HumansScene.h"

#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/Enemy.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/MovingFootballGoal.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/Ragdoll.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;

// A moving goal with two shipped defenders, and two shuttles (the goal's and a defender's
// mount) that run from the start.
class MovingFootballGoalTest : public gameplaytest::HumansScene {
protected:
    MovingFootballGoalTest() {
        Ground({0.f, 0.f, 0.f}, 40.f);
        for (float x : {-2.f, 2.f}) {
            GameObject* defender = engine::Instantiate("Humans/Enemy", {x, 0.f, 4.f}, glm::quat(1, 0, 0, 0));
            // A failed spawn is kept as null, because googletest does not allow fatal assertions
            // in a constructor; the test body asserts on it instead.
            defenders.push_back(defender ? defender->GetComponent<Enemy>() : nullptr);
        }
        for (float z : {8.f, 12.f}) movers.push_back(Shuttle(z));
        engine::LifecycleSuspension building;
        goal = Make("MovingGoal")->AddComponent<MovingFootballGoal>();
        for (Enemy* defender : defenders) goal->enemies.emplace_back(defender);
        for (MovingObstacle* mover : movers) goal->allMovingObstacles.emplace_back(mover);
        goal->afterCollisionController = "Humans/Animations/Dance";
    }

    MovingObstacle* Shuttle(float z) {
        // Held until the function returns, so the mover's lifecycle starts with its body, end
        // points and duration already set.
        engine::LifecycleSuspension building;
        GameObject* root = Make("Shuttle");
        GameObject* from = Make("From", {-3.f, 0.5f, z}, &root->GetTransform());
        GameObject* to = Make("To", {3.f, 0.5f, z}, &root->GetTransform());
        GameObject* bodyObject = Make("Body", {-3.f, 0.5f, z}, &root->GetTransform());
        auto* body = bodyObject->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* mover = root->AddComponent<MovingObstacle>();
        mover->movingTransform = body;
        mover->fromTransfrom = &from->GetTransform();
        mover->toTransform = &to->GetTransform();
        mover->toDuration = 2.f;
        mover->isUseFromAsTo = true;
        return mover;
    }
    glm::vec3 Where(const MovingObstacle* mover) const { return mover->movingTransform->Position(); }

    std::vector<Enemy*> defenders;
    std::vector<MovingObstacle*> movers;
    MovingFootballGoal* goal = nullptr;
};

TEST_F(MovingFootballGoalTest, TheFirstDefenderDownStopsEveryMoverAndTurnsTheOthersAround) {
    for (Enemy* defender : defenders) ASSERT_NE(defender, nullptr);
    Run(0.6f);
    for (Enemy* defender : defenders) {
        ASSERT_FALSE(defender->Ragdoll()->InRagdoll()) << Problems();
        ASSERT_NE(defender->EnemyAnimation()->GetAnimator(), nullptr) << Problems();
    }
    std::vector<glm::vec3> before;
    for (MovingObstacle* mover : movers) {
        before.push_back(Where(mover));
        // The body starts at x = -3, so this asks for at least 0.1 of travel; a mover that never
        // ran would make the later stop check meaningless.
        ASSERT_GT(before.back().x, -2.9f);  // under way
    }

    defenders[0]->Ragdoll()->EnableRagdoll();
    Run(1.f);

    for (size_t i = 0; i < movers.size(); ++i) {
        SCOPED_TRACE(i);
        // A full leg is 6 units in 2 s, so a mover still running through this second would go far
        // beyond 0.2.
        EXPECT_LT(glm::distance(Where(movers[i]), before[i]), 0.2f);
        EXPECT_FALSE(engine::TweenManager::IsTweening(static_cast<const void*>(movers[i])));
    }
    for (Enemy* defender : defenders) {
        EXPECT_EQ(defender->EnemyAnimation()->GetAnimator()->ControllerPath(), "Humans/Animations/Dance");
    }
    // The one still standing faces back; the fallen one is left to its fall.
    const glm::vec3 standing = defenders[1]->GetTransform().EulerAngles();
    // The remainder folds whole turns away: a yaw of 180 gives 0, and -180 gives -360, which also
    // folds to 0.
    EXPECT_NEAR(std::fabs(std::remainder(standing.y - 180.f, 360.f)), 0.f, 0.5f);
    EXPECT_NEAR(standing.x, 0.f, 0.5f);
    EXPECT_NEAR(standing.z, 0.f, 0.5f);
    EXPECT_NEAR(std::fabs(std::remainder(defenders[0]->GetTransform().EulerAngles().y, 360.f)), 0.f, 0.5f);
}

TEST_F(MovingFootballGoalTest, WithNoDefenderDownTheGoalKeepsMoving) {
    Run(0.6f);
    // Sampled at 0.6 s and again at 1.1 s, both inside the first 2 s leg, so the distance is not
    // shortened by a turn back.
    const glm::vec3 at = Where(movers[0]);
    Run(0.5f);
    EXPECT_GT(glm::distance(Where(movers[0]), at), 0.5f);
    for (Enemy* defender : defenders) EXPECT_NE(defender->EnemyAnimation()->GetAnimator()->ControllerPath(), "Humans/Animations/Dance");
}

}  // namespace
