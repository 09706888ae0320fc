#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace ui {
class Text;
}

// A TrueType font baked once into a coverage atlas, and the layout of text in a rect: lines
// broken at '\n' and wrapped at spaces to the rect's width, placed by the text's alignment.
// Positions are in canvas space (y up).
class FontAtlas {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr float kBakedPixels = 64.f;
    // Where Debian's fonts-dejavu-core puts its fonts.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Glyph {
        glm::vec2 min{0.f};  // canvas space
        glm::vec2 max{0.f};
        glm::vec2 uvMin{0.f};  // atlas, v down
        glm::vec2 uvMax{0.f};
        std::optional<glm::vec4> color;  // a colour tag's, or none for the text's own
        bool bold = false;
        float size = 0.f;
    };

    // A text laid out in a rect of its own units: glyphs relative to the rect's minimum corner.
    struct LaidOutText {
        std::vector<Glyph> glyphs;
        std::vector<float> lineWidths;
        float height = 0.f;     // of the block of lines
        float fontSize = 0.f;   // the size used (best fit's pick)
        bool fits = true;       // every line within the rect's width and the block within its height
    };

    // Null, with an error naming the file, when it cannot be read or is not a font.
    static std::unique_ptr<FontAtlas> Load(const std::string& file);
    ~FontAtlas();

    // The glyph quads of `text` (UTF-8) at `fontSize` in `rect`. Characters the font lacks are
    // left out.
    std::vector<Glyph> Layout(std::string_view text, float fontSize, const ui::Rect& rect, ui::TextAnchor alignment) const;
    // Styled runs at `fontSize` (the size of untagged runs) in a rect of `rectSize`, wrapped at
    // spaces when `wrap` is set.
    LaidOutText LayoutRuns(const std::vector<ui::RichText::Run>& runs, float fontSize, const glm::vec2& rectSize,
                           ui::TextAnchor alignment, bool wrap) const;
    // A Text component as it draws in a rect of `rectSize` (its own units): its markup, wrap mode
    // and best fit.
    LaidOutText LayoutText(const ui::Text& text, const glm::vec2& rectSize) const;
    // Width of one line of text at `fontSize`.
    float LineWidth(std::string_view line, float fontSize) const;
    float LineHeight(float fontSize) const;

    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    FontAtlas() = default;
    struct Packed;
    const void* Find(uint32_t codepoint) const;
    float Advance(uint32_t codepoint, float scale) const;

    std::vector<uint8_t> file_;
    std::vector<uint8_t> pixels_;
    std::unique_ptr<Packed> packed_;
    float ascent_ = 0.f;   // at kBakedPixels
    float descent_ = 0.f;  // negative
    float lineGap_ = 0.f;
};

// Code points of UTF-8 text; a broken sequence gives U+FFFD for its first byte.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
