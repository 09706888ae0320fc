#pragma once

namespace engine {

// How the friction or the bounciness of two touching colliders becomes the contact's. When the
// two materials ask for different modes, the later one in this list wins.
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

}  // namespace engine
