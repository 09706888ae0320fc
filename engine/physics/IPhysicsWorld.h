#pragma once

namespace engine::physics {

// The physics back-end as the frame sees it. The engine calls Step once per fixed step, after the
// components' FixedUpdate; the world advances by exactly that step and delivers the contact
// callbacks it found before returning.
class IPhysicsWorld {
public:
    virtual ~IPhysicsWorld() = default;
    virtual void Step(float fixedDeltaTime) = 0;
};

}  // namespace engine::physics
