#pragma once

#include "engine/render/FontAtlas.h"
#include "engine/render/GlShader.h"
#include "engine/render/GlTexture.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GlRenderTarget;
class GlTextureCache;
namespace ui {
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace ui
namespace video {
class VideoRenderTarget;
}

// Draws the UI model over the scene: every graphic the canvases show, bottom first, in canvas
// space (the engine screen). Images draw their sprite (or a plain rect) tinted by their colour,
// whole or filled; texts draw with the baked font; canvas groups fade what is below them and
// masks clip it to their rect.
class GlUiPainter {
public:
    explicit GlUiPainter(GlTextureCache& textures);
    ~GlUiPainter();
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    bool Valid() const { return shader_.Valid(); }
    // The target a camera drew into for a render texture's path; null when there is none.
    using TargetLookup = std::function<const GlRenderTarget*(const std::string& path)>;

    // `drawable` is the framebuffer's size in pixels.
    void Draw(const glm::ivec2& drawable, const TargetLookup& targets = {});

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Batch {
        const GlTexture* texture = nullptr;
        bool text = false;
        std::optional<ui::Rect> clip;
    };

    void DrawImage(const ui::Image& image, const ui::Rect& rect, const glm::vec4& color);
    // The texture showing the raw image's target as last written; null when it has none.
    const GlTexture* TargetTexture(const ui::RawImage& image);
    void DrawText(const ui::Text& text, const ui::Rect& rect, const glm::vec4& color);
    void Quad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
              const glm::vec4& color);
    void Fan(const glm::vec2& centre, const std::vector<glm::vec2>& rim, const ui::Rect& rect, const glm::vec4& color);
    void Use(const Batch& batch);
    void Flush();
    FontAtlas* Font(const std::string& path);
    const GlTexture* FontTexture(const FontAtlas* font);

    GlTextureCache& textures_;
    GlShader shader_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::vector<Vertex> vertices_;
    Batch batch_;
    glm::ivec2 drawable_{1, 1};
    glm::vec2 screen_{1.f, 1.f};
    std::map<std::string, std::unique_ptr<FontAtlas>> fonts_;  // by file; null once it failed
    std::map<const FontAtlas*, std::unique_ptr<GlTexture>> fontTextures_;
    struct TargetSlot {
        std::weak_ptr<video::VideoRenderTarget> target;
        std::unique_ptr<GlTexture> texture;
        uint64_t revision = 0;
    };
    std::map<const video::VideoRenderTarget*, TargetSlot> targets_;
};

}  // namespace engine
