#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <string>
#include <vector>

class Enemy;
class MovingObstacle;

// A goal that moves with its defenders. The first defender knocked down stops every mover of
// the goal where it is, and the defenders switch to their after-collision animation, those
// still standing turned to face back.
class MovingFootballGoal : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // Editor settings.
    std::vector<engine::Ref<Enemy>> enemies;
    std::vector<engine::Ref<MovingObstacle>> allMovingObstacles;
    // The animator controller the defenders switch to (a resource path).
    std::string afterCollisionController;

private:
    void OnDefenderDown();

    std::vector<engine::Subscription> knockDowns_;
};
