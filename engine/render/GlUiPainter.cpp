/*
 * Turns the collected UI graphics into textured triangles and sends them to GL in batches. For
 * each graphic it draws, Draw works out colour and clip, names the texture, text mode and clip
 * through Use, then appends vertices through Quad or Fan. Use flushes the pending vertices when
 * that state changes, and Draw flushes the last batch, so neighbours with equal state share one
 * draw call while the order is kept. Use must therefore come before the vertices it is meant for.
 * Font and video textures are kept between frames in the painter's own maps.
 */
#include "engine/render/GlUiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlRenderTarget.h"
#include "engine/render/GlTextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoRenderTarget.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Pictures multiply all four channels by the vertex colour. Text takes its colour from the vertex
// alone and uses red as coverage: alpha 0.5 with red 0.5 gives 0.25.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uText;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uText == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

constexpr float kPi = 3.14159265358979f;
// Steps for a full radial fill; a partial one uses its share, so an amount of 0.25 gets 16.
constexpr int kFanSteps = 64;

std::optional<ui::Rect> Intersect(const std::optional<ui::Rect>& a, const ui::Rect& b) {
    if (!a) return b;
    const glm::vec2 min = glm::max(a->Min(), b.Min());
    const glm::vec2 max = glm::max(min, glm::min(a->Max(), b.Max()));
    return ui::Rect::MinMax(min, max);
}

// The clip of every enabled mask above the graphic's object (its own mask clips its children).
std::optional<ui::Rect> ClipOf(const GameObject& object) {
    // Stays empty when no mask applies, and Flush then turns the scissor test off.
    std::optional<ui::Rect> clip;
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        const GameObject& above = t->GetGameObject();
        auto* mask = above.GetComponent<ui::Mask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        if (auto* rect = above.GetComponent<ui::RectTransform>()) clip = Intersect(clip, rect->WorldRect());
    }
    return clip;
}

// Where a ray from `pivot` (in the unit square) at `angle` leaves the square.
glm::vec2 RimPoint(const glm::vec2& pivot, float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    // Each test finds the distance to one side, and the nearest wins: from (0.5, 0.5) at angle 0
    // only the right side counts, t is 0.5 and the point is (1, 0.5). The thresholds skip sides
    // the ray runs along. From (0, 0) straight up, rounding can leave a tiny negative cosine,
    // which would otherwise give t = 0 and collapse the point onto the pivot.
    if (d.x > 1e-6f) t = std::min(t, (1.f - pivot.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -pivot.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - pivot.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -pivot.y / d.y);
    return glm::clamp(pivot + d * t, glm::vec2(0.f), glm::vec2(1.f));
}

}  // namespace

GlUiPainter::GlUiPainter(GlTextureCache& textures) : textures_(textures) {
    // On failure vao_ and vbo_ stay 0, Valid is false and Draw returns at once.
    if (!shader_.Build("ui", kVertex, kFragment)) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Locations 0, 1 and 2 have to match the layout in kVertex. The vertex array remembers these
    // pointers and their buffer, so Draw only binds vao_.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlUiPainter::~GlUiPainter() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlUiPainter::Draw(const glm::ivec2& drawable, const TargetLookup& targets) {
    if (!Valid()) return;
    drawable_ = drawable;
    screen_ = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Graphics overlap by drawing order alone, so a depth test left on by the scene must not
    // reject them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the alpha channel adds up coverage: 0.5 drawn over 0.5
    // leaves 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    // Canvas space has its origin at the bottom left with y upwards, in engine screen units rather
    // than framebuffer pixels.
    const glm::mat4 projection = glm::ortho(0.f, screen_.x, 0.f, screen_.y, -1.f, 1.f);
    glUniformMatrix4fv(shader_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(shader_.Uniform("uTexture"), 0);
    glBindVertexArray(vao_);
    batch_ = Batch{};
    vertices_.clear();
    // Frees the textures of video targets that no longer exist. It runs while the batch is empty,
    // so no queued vertices refer to a texture dropped here.
    std::erase_if(targets_, [](const auto& entry) { return entry.second.target.expired(); });

    for (const auto& entry : ui::GraphicOrder::Collect()) {
        ui::Graphic* graphic = entry.graphic;
        const GameObject& object = graphic->GetGameObject();
        auto* rectTransform = graphic->GetRectTransform();
        if (!rectTransform) continue;
        // Hides only the mask's own graphic; ClipOf looks at the Mask component, so the children
        // are still clipped.
        if (auto* mask = object.GetComponent<ui::Mask>(); mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
            continue;
        glm::vec4 color = graphic->Color();
        color.a *= ui::CanvasGroup::EffectiveAlpha(object);
        if (color.a <= 0.f) continue;
        const ui::Rect rect = rectTransform->WorldRect();
        const auto clip = ClipOf(object);
        if (clip && (clip->width <= 0.f || clip->height <= 0.f)) continue;
        if (auto* image = dynamic_cast<const ui::Image*>(graphic)) {
            // An empty sprite path gives the white texture and a missing picture gives null. Both
            // end up white, which leaves the colour unchanged when multiplied.
            const GlTexture* texture = textures_.Get(image->Sprite());
            Use({texture ? texture : &textures_.White(), false, clip});
            DrawImage(*image, rect, color);
        } else if (auto* raw = dynamic_cast<const ui::RawImage*>(graphic)) {
            if (!raw->TextureAsset().empty()) {
                // A camera's picture: shown once the camera drew into it (its rows are bottom first).
                const GlRenderTarget* target = targets ? targets(raw->TextureAsset()) : nullptr;
                if (!target) continue;
                Use({&target->Texture(), false, clip});
                // v runs upwards here, unlike the flipped v of the other pictures, because the
                // rows start at the bottom.
                Quad(rect.Min(), rect.Max(), {0.f, 0.f}, {1.f, 1.f}, color);
                continue;
            }
            // Without a target it is a plain rect of its colour, as an image without a sprite.
            const GlTexture* texture = TargetTexture(*raw);
            Use({texture ? texture : &textures_.White(), false, clip});
            Quad(rect.Min(), rect.Max(), {0.f, 1.f}, {1.f, 0.f}, color);
        } else if (auto* text = dynamic_cast<const ui::Text*>(graphic)) {
            FontAtlas* font = Font(text->Font());
            const GlTexture* texture = font ? FontTexture(font) : nullptr;
            if (!texture) continue;
            Use({texture, true, clip});
            // Laid out in the text's own units, then scaled with its canvas onto the screen.
            const ui::Rect local = rectTransform->GetRect();
            if (local.width == 0.f || local.height == 0.f) continue;
            // Maps layout units to canvas units: a rect laid out 200 wide but shown 100 wide has
            // scale 0.5, so a glyph at 40 lands 20 from the left edge. The zero check above keeps
            // this division defined.
            const glm::vec2 scale = rect.Size() / glm::abs(local.Size());
            const auto laid = font->LayoutText(*text, glm::abs(local.Size()));
            for (const auto& g : laid.glyphs) {
                glm::vec4 tint = color;
                // A glyph's own colour replaces the text's red, green and blue, but its alpha is
                // still multiplied by the faded alpha, so tagged runs fade with their canvas
                // group.
                if (g.color) tint = {g.color->r, g.color->g, g.color->b, g.color->a * color.a};
                const glm::vec2 min = rect.Min() + g.min * scale, max = rect.Min() + g.max * scale;
                Quad(min, max, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, tint);
                if (g.bold) {
                    // The font is bold already: a tagged run is drawn again a little to the right.
                    const glm::vec2 shift{g.size * 0.04f * scale.x, 0.f};
                    // Same texture coordinates, moved by 4% of the glyph size: 2 layout units at
                    // size 50.
                    Quad(min + shift, max + shift, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, tint);
                }
            }
        }
    }
    // The last batch has no following Use to flush it.
    Flush();
    // A scissor left on would also cut later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlUiPainter::Use(const Batch& batch) {
    // Equal state keeps collecting into the same batch.
    if (batch.texture == batch_.texture && batch.text == batch_.text && batch.clip == batch_.clip) return;
    // Has to happen before batch_ is replaced, since Flush draws the waiting vertices with the
    // state in batch_.
    Flush();
    batch_ = batch;
}

// Draws the collected vertices with batch_'s state and empties the list. Vertices without a
// texture are dropped, and an empty list costs no GL call.
void GlUiPainter::Flush() {
    if (vertices_.empty() || !batch_.texture) {
        vertices_.clear();
        return;
    }
    if (batch_.clip) {
        // The scissor box is in framebuffer pixels, so the clip is scaled from screen units. With
        // a scale of 2, an edge at 10.25 becomes 20.5; the lower side rounds down to 20 and an
        // upper side would round up to 21, so partly covered pixels are kept.
        const glm::vec2 scale = glm::vec2(drawable_) / screen_;
        const glm::vec2 min = glm::floor(batch_.clip->Min() * scale);
        const glm::vec2 max = glm::ceil(batch_.clip->Max() * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(int(min.x), int(min.y), std::max(0, int(max.x - min.x)), std::max(0, int(max.y - min.y)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Unit 0 is the one uTexture was set to in Draw. Binding here, at draw time, also means that
    // textures created or uploaded while the batch was filling do not disturb it.
    batch_.texture->Bind(0);
    glUniform1i(shader_.Uniform("uText"), batch_.text ? 1 : 0);
    // The array buffer binding is not part of the vertex array's state, so it is set again before
    // the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

void GlUiPainter::Quad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                       const glm::vec4& color) {
    // uvMin goes with the bottom left corner.
    const Vertex a{min, uvMin, color};
    const Vertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const Vertex c{max, uvMax, color};
    const Vertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    // Two triangles that share the diagonal from a to c, six vertices in all.
    for (const Vertex& v : {a, b, c, a, c, d}) vertices_.push_back(v);
}

// `centre` and `rim` are in the unit square, with (0, 0) at the rect's bottom left. Each
// neighbouring pair of rim points makes a triangle with the centre, so 17 points give 16
// triangles; fewer than two draw nothing.
void GlUiPainter::Fan(const glm::vec2& centre, const std::vector<glm::vec2>& rim, const ui::Rect& rect,
                      const glm::vec4& color) {
    auto place = [&](const glm::vec2& unit) {
        // v is turned over because picture rows are stored top first while unit y goes up.
        return Vertex{rect.Min() + unit * rect.Size(), {unit.x, 1.f - unit.y}, color};
    };
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        vertices_.push_back(place(centre));
        vertices_.push_back(place(rim[i]));
        vertices_.push_back(place(rim[i + 1]));
    }
}

// Appends the image's shape to the batch already chosen by Use. Unfilled types and amounts of 1 or
// more take the whole quad; 0 or less adds nothing.
void GlUiPainter::DrawImage(const ui::Image& image, const ui::Rect& rect, const glm::vec4& color) {
    const float amount = image.FillAmount();
    if (image.Type() != ui::ImageType::Filled || amount >= 1.f) {
        Quad(rect.Min(), rect.Max(), {0.f, 1.f}, {1.f, 0.f}, color);
        return;
    }
    if (amount <= 0.f) return;
    const int origin = image.FillOrigin();
    switch (image.GetFillMethod()) {
        case ui::FillMethod::Horizontal: {
            // Origin 0 fills from the left, 1 from the right.
            const float from = origin == 1 ? 1.f - amount : 0.f, to = origin == 1 ? 1.f : amount;
            // The texture is cropped along with the rect, not squeezed: origin 1 with amount 0.25
            // covers 0.75 to 1 of the width and the same span of u.
            Quad({rect.x + rect.width * from, rect.y}, {rect.x + rect.width * to, rect.y + rect.height}, {from, 1.f},
                 {to, 0.f}, color);
            return;
        }
        case ui::FillMethod::Vertical: {
            // Origin 0 fills from the bottom, 1 from the top.
            const float from = origin == 1 ? 1.f - amount : 0.f, to = origin == 1 ? 1.f : amount;
            // As above, with v turned over: origin 1 and amount 0.25 give heights 0.75 to 1 and v
            // from 0.25 to 0, the picture's top quarter.
            Quad({rect.x, rect.y + rect.height * from}, {rect.x + rect.width, rect.y + rect.height * to},
                 {0.f, 1.f - from}, {1.f, 1.f - to}, color);
            return;
        }
        default: break;
    }
    // Radial fills sweep from the origin; clockwise turns the angle down.
    glm::vec2 pivot{0.5f, 0.5f};
    float start = 0.f, sweep = 2.f * kPi;
    const float sign = image.FillClockwise() ? -1.f : 1.f;
    // Wraps any origin into 0..3 so it can index the tables: 5 becomes 1 and -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    if (image.GetFillMethod() == ui::FillMethod::Radial360) {
        static constexpr float kOrigins[4] = {-0.5f * kPi, 0.f, 0.5f * kPi, kPi};  // bottom, right, top, left
        start = kOrigins[o];
    } else if (image.GetFillMethod() == ui::FillMethod::Radial180) {
        // The pivot is the middle of the origin edge: bottom, left, top, right.
        static constexpr glm::vec2 kPivots[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
        static constexpr float kInward[4] = {0.5f * kPi, 0.f, -0.5f * kPi, kPi};
        pivot = kPivots[o];
        sweep = kPi;
        // kInward points from the pivot to the middle of the rect, and the start lies half a sweep
        // before it. From the bottom edge, clockwise, that is 90 + 90 = 180 degrees: the fill
        // starts at the left, passes straight up at half and ends at the right.
        start = kInward[o] - sign * 0.5f * kPi;
    } else {
        // The pivot is the origin corner: bottom left, top left, top right, bottom right.
        static constexpr glm::vec2 kPivots[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        static constexpr float kInward[4] = {0.25f * kPi, -0.25f * kPi, -0.75f * kPi, 0.75f * kPi};
        pivot = kPivots[o];
        sweep = 0.5f * kPi;
        // From the bottom left corner, clockwise, this is 45 + 45 = 90 degrees, so the fill starts
        // along the left edge and turns down towards the bottom one.
        start = kInward[o] - sign * 0.25f * kPi;
    }
    const float total = sweep * amount;
    // At least two steps, even for tiny amounts: 0.01 would otherwise round up to a single one.
    const int steps = std::max(2, static_cast<int>(std::ceil(kFanSteps * amount)));
    std::vector<glm::vec2> rim;
    // Both ends are included, so there is one more rim point than there are steps.
    for (int i = 0; i <= steps; ++i) rim.push_back(RimPoint(pivot, start + sign * total * float(i) / float(steps)));
    Fan(pivot, rim, rect, color);
}

const GlTexture* GlUiPainter::TargetTexture(const ui::RawImage& image) {
    const auto& target = image.Texture();
    if (!target) return nullptr;
    // Widened before multiplying, so a large picture cannot overflow int.
    const size_t bytes = size_t(target->Width()) * size_t(target->Height()) * 4;
    if (target->Pixels().size() < bytes) return nullptr;  // not a whole picture: nothing to show
    // One slot per target, so raw images that share a target also share its texture and upload.
    TargetSlot& slot = targets_[target.get()];
    // A new target at a freed one's address is not the old one.
    if (slot.target.lock() != target || !slot.texture || slot.texture->Width() != target->Width() ||
        slot.texture->Height() != target->Height()) {
        slot.target = target;
        slot.texture = std::make_unique<GlTexture>(target->Width(), target->Height());
        slot.texture->Upload(target->Pixels().data());
        slot.revision = target->Revision();
    } else if (slot.revision != target->Revision()) {
        // Same target and size, so the storage is reused and pixels go up only when the revision
        // has changed.
        slot.texture->Upload(target->Pixels().data());
        slot.revision = target->Revision();
    }
    return slot.texture.get();
}

// Finds or loads the atlas for a font path. An empty path or a missing file falls back to the
// default font; null is returned when the chosen file's atlas did not load.
FontAtlas* GlUiPainter::Font(const std::string& path) {
    std::string file = FontAtlas::kDefaultFontFile;
    if (!path.empty()) {
        const auto own = Resources::FilePath(path, ".ttf");
        std::error_code error;
        if (std::filesystem::is_regular_file(own, error)) file = own.string();
        else if (!fonts_.count("missing:" + path)) {
            Log::Warning("Font '{}' is missing ({}): its texts use the default font", path, own.string());
            // A marker under a prefixed key, kept apart from the entries by file, so the warning
            // is logged once per path.
            fonts_["missing:" + path] = nullptr;
        }
    }
    auto it = fonts_.find(file);
    // A failed load is stored as null too, which keeps it from being retried for each text and
    // frame.
    if (it == fonts_.end()) it = fonts_.emplace(file, FontAtlas::Load(file)).first;
    return it->second.get();
}

const GlTexture* GlUiPainter::FontTexture(const FontAtlas* font) {
    // Keyed by address, which stays unique because fonts_ owns the atlases and never erases one.
    // The glyph sheet is uploaded on first use only.
    auto& slot = fontTextures_[font];
    if (!slot) slot = std::make_unique<GlTexture>(FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, font->Pixels().data());
    return slot.get();
}

}  // namespace engine
