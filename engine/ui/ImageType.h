#pragma once

namespace engine::ui {

enum class ImageType { Simple, Filled };

}  // namespace engine::ui
