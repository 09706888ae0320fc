#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
    };

    // Null, with an error naming the file, when it cannot be read or is not a font.
    static std::unique_ptr<FontAtlas> Load(const std::string& file);
    ~FontAtlas();

    // The glyph quads of `text` (UTF-8) at `fontSize` in `rect`. Characters the font lacks are
    // left out.
    std::vector<Glyph> Layout(std::string_view text, float fontSize, const ui::Rect& rect, ui::TextAnchor alignment) const;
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
