#pragma once

// What moves the ball: nothing (resting on a stage), the scripted curve, or the physics engine.
enum class BallState { PrepareShot = 0, BeziePhysicsUpdate = 1, RigidBodyPhysics = 2 };
