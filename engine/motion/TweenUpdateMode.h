#pragma once

namespace engine {

// Normal: Update phase, scaled delta. Unscaled: Update phase, unscaled delta.
// Fixed: FixedStep phase, the scaled fixed step.
enum class TweenUpdateMode { Normal, Fixed, Unscaled };

}  // namespace engine
