#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/ImageFile.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class GlRenderTarget;
class GlScenePainter;
class GlTextureCache;
class GlUiPainter;
class SdlWindow;

namespace render {

// The window back-end: each frame it draws the scene through its cameras, lowest depth first
// (the first clears to its background, the ones above it draw over), then the UI over
// everything, and shows the frame. A camera with a render texture draws into that texture
// instead (before the screen's cameras), for a raw image to show.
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
    // The target of a render texture by resource path, made at the asset's size on first use;
    // null (said once) when the asset is missing or the driver refuses the target.
    GlRenderTarget* Target(const std::string& path);
    void DrawTargets(const std::vector<Camera*>& cameras);

    SdlWindow& window_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlScenePainter> scene_;
    std::unique_ptr<GlUiPainter> ui_;
    std::map<std::string, std::unique_ptr<GlRenderTarget>> targets_;  // null once it failed
    bool captureNext_ = false;
    std::optional<ImageFile> capture_;
    double lastDrawMs_ = 0.0;
};

}  // namespace render
}  // namespace engine
