#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine::video {
class VideoRenderTarget;
}

namespace engine::ui {

// Shows a render target's picture in its rect (a video, a camera's target), tinted by the colour.
class RawImage : public Graphic {
public:
    void Fields(FieldVisitor& visitor) override;

    const std::shared_ptr<video::VideoRenderTarget>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<video::VideoRenderTarget> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<video::VideoRenderTarget> texture_;
};

}  // namespace engine::ui
