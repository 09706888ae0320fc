#pragma once

namespace engine::ui {

// Registers the UI component types with the component registry, under their class names
// ("Canvas", "RectTransform", "Image", ...). Safe to call more than once.
void RegisterUiTypes();

}  // namespace engine::ui
