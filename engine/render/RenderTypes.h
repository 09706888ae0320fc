#pragma once

namespace engine {

// Registers the camera and audio components with the component registry.
void RegisterRenderTypes();

}  // namespace engine
