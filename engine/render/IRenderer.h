#pragma once

namespace engine::render {

// The renderer back-end. The engine calls Render once per frame, after LateUpdate; it reads the
// scene's cameras, renderers and canvases and draws them.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render() = 0;
};

}  // namespace engine::render
