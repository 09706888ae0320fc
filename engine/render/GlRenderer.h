#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/ImageFile.h"

#include <memory>
#include <optional>

namespace engine {

class GlScenePainter;
class GlTextureCache;
class GlUiPainter;
class SdlWindow;

namespace render {

// The window back-end: each frame it draws the scene through its cameras, lowest depth first
// (the first clears to its background, the ones above it draw over), then the UI over
// everything, and shows the frame.
class GlRenderer : public IRenderer {
public:
    // Null, with a logged line, when the shaders cannot be built on this driver.
    static std::unique_ptr<GlRenderer> Create(SdlWindow& window);
    ~GlRenderer() override;

    void Render() override;

    // The next frame's pixels are kept (rows top first) before it is shown.
    void CaptureNextFrame() { captureNext_ = true; }
    // The kept frame, once; empty when none was kept.
    std::optional<ImageFile> TakeCapture();
    // Milliseconds the last frame took to draw (the CPU side, up to the swap).
    double LastDrawMilliseconds() const { return lastDrawMs_; }

private:
    explicit GlRenderer(SdlWindow& window);

    SdlWindow& window_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlScenePainter> scene_;
    std::unique_ptr<GlUiPainter> ui_;
    bool captureNext_ = false;
    std::optional<ImageFile> capture_;
    double lastDrawMs_ = 0.0;
};

}  // namespace render
}  // namespace engine
