/*
 * Listens to the defenders' ragdolls and, each time one switches on, halts the goal's movers and
 * restyles the defenders. Start makes the subscriptions, which live in knockDowns_; OnDefenderDown
 * does the rest and runs again for each further fall.
 */
#include "gameplay/MovingFootballGoal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/Enemy.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/Ragdoll.h"

void MovingFootballGoal::Fields(engine::FieldVisitor& v) {
    v.Field("enemies", enemies);
    v.Field("allMovingObstacles", allMovingObstacles);
    v.Field("afterCollisionController", afterCollisionController);
}

void MovingFootballGoal::Start() {
    // Dropping old subscriptions first keeps a repeated Start from reacting twice to one fall.
    knockDowns_.clear();
    for (const auto& enemy : enemies) {
        ::Ragdoll* ragdoll = enemy ? enemy->Ragdoll() : nullptr;
        if (!ragdoll) {
            engine::Log::Error("MovingFootballGoal on \"{}\": a defender has no ragdoll; its fall does not stop the goal",
                               Name());
            continue;
        }
        knockDowns_.push_back(ragdoll->OnRagdollEnable.Subscribe([this] { OnDefenderDown(); }));
    }
}

void MovingFootballGoal::OnDefenderDown() {
    for (const auto& mover : allMovingObstacles) {
        if (mover) mover->StopMove();
    }
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        if (::EnemyAnimation* animation = enemy->EnemyAnimation()) {
            animation->ChangeRuntimeController(afterCollisionController);
        }
        const ::Ragdoll* ragdoll = enemy->Ragdoll();
        // A defender already in ragdoll keeps its pose; one standing at yaw 30 is set to yaw 180,
        // with pitch and roll unchanged.
        if (ragdoll && ragdoll->InRagdoll()) continue;
        engine::Transform& transform = enemy->GetTransform();
        const glm::vec3 euler = transform.EulerAngles();
        transform.SetEulerAngles({euler.x, 180.f, euler.z});
    }
}
