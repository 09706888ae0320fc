#pragma once

#include "engine/physics/IPhysicsWorld.h"

namespace engine::physics {

// A world with nothing in it: bodies never move and nothing touches.
class NullPhysicsWorld : public IPhysicsWorld {
public:
    void Step(float) override {}
};

}  // namespace engine::physics
