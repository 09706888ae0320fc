/*
 * Raises a shared event when an object tagged as the ball hits, then ignores further contacts
 * until a timer clears the flag.
 */
#include "gameplay/CollisionObstracle.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Collision.h"

void CollisionObstracle::Fields(engine::FieldVisitor& v) {
    v.Field("obstracleType", obstracleType, kObstracleTypeNames);
}

// The pending callback writes to this component, so it must not outlive it.
void CollisionObstracle::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void CollisionObstracle::OnCollisionEnter(engine::Collision& collision) {
    if (isCollision || !collision.collider || !collision.GetGameObject().CompareTag("ball")) return;
    isCollision = true;
    OnCollisionWithObstracle.Raise(obstracleType);
    // Ignored contacts do not restart the wait: of hits at 0, 0.15 and 0.25 s, the first and the
    // last are reported.
    engine::Sequence quiet = engine::TweenManager::CreateSequence();
    quiet.AppendInterval(kQuietTime);
    quiet.AppendCallback([this] { isCollision = false; });
    quiet.SetTarget(this);
}
