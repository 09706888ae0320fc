#pragma once

namespace engine {

// How a force given to a body acts:
//   Force           a force (newtons) over the next fixed step, scaled by the inverse mass
//   Acceleration    an acceleration over the next fixed step, whatever the mass
//   Impulse         an instant change of momentum (newton-seconds), scaled by the inverse mass
//   VelocityChange  an instant change of velocity, whatever the mass
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
