#pragma once

namespace engine::anim {

// Simple1D blends along one parameter by thresholds; the 2D kinds place their motions on a
// plane of two parameters and blend by gradient bands between the positions.
enum class BlendTreeType { Simple1D, SimpleDirectional2D, FreeformDirectional2D, FreeformCartesian2D };

}  // namespace engine::anim
