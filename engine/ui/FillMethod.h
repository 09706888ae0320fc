#pragma once

namespace engine::ui {

// How a filled image shows its fill amount. The fill origin is an edge or corner index whose
// meaning depends on the method (0 is left or bottom for the linear fills, bottom for radial).
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

}  // namespace engine::ui
