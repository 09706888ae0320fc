#pragma once

namespace engine {

// Registers the camera, audio listener, audio source, video player and render data components and the
// material asset
// with the component registry.
void RegisterRenderTypes();

}  // namespace engine
