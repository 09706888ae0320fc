#pragma once

#include "engine/render/GlTexture.h"

#include <glm/glm.hpp>

namespace engine {

// A picture a camera draws into instead of the window: a colour texture with a depth buffer.
// Its rows are bottom first, as GL draws them.
class GlRenderTarget {
public:
    GlRenderTarget(int width, int height);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // False when the driver refused the combination (the target is then never drawn into).
    bool Valid() const { return valid_; }
    glm::ivec2 Size() const { return {texture_.Width(), texture_.Height()}; }
    const GlTexture& Texture() const { return texture_; }
    // Draws go into the target from here on.
    void Bind() const;
    // Whether a camera drew into it since it was made.
    bool Drawn() const { return drawn_; }
    void MarkDrawn() { drawn_ = true; }

private:
    GlTexture texture_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    bool valid_ = false;
    bool drawn_ = false;
};

}  // namespace engine
