#pragma once

#include "engine/platform/Screen.h"

namespace engine::ui {

// The UI lays out on the one engine screen.
using Screen = engine::Screen;

}  // namespace engine::ui
