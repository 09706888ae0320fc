#pragma once

#include "engine/render/IRenderer.h"

namespace engine::render {

// Headless: the scene keeps its render data and nothing is drawn.
class NullRenderer : public IRenderer {
public:
    void Render() override {}
};

}  // namespace engine::render
