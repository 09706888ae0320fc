#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine::video {
class VideoRenderTarget;
}

namespace engine::ui {

// Shows a render target's picture in its rect, tinted by the colour: either a target set in code
// (a video) or a render texture named by resource path in its data (a camera's target).
class RawImage : public Graphic {
public:
    void Fields(FieldVisitor& visitor) override;

    const std::shared_ptr<video::VideoRenderTarget>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<video::VideoRenderTarget> texture) { texture_ = std::move(texture); }

    // Resource path of the render texture it shows; empty when none.
    const std::string& TextureAsset() const { return textureAsset_; }
    void SetTextureAsset(std::string path) { textureAsset_ = std::move(path); }

private:
    std::shared_ptr<video::VideoRenderTarget> texture_;
    std::string textureAsset_;
};

}  // namespace engine::ui
