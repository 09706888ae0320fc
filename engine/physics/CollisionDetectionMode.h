#pragma once

namespace engine {

// How a dynamic body meets what lies in its way. Discrete tests where the body is after each
// step, so a body that moves further than its own size in one step can pass through thin
// things. Continuous sweeps the body's inner sphere along its motion and stops it at the first
// solid it meets; it costs a sweep for each step the body moves more than half that sphere.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1 };

}  // namespace engine
