#include "engine/render/FontAtlas.h"

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Latin (with its extensions), Greek, Cyrillic and the common punctuation marks.
constexpr std::array<std::pair<uint32_t, uint32_t>, 5> kRanges{{
    {0x20, 0x7E}, {0xA0, 0x17F}, {0x370, 0x3FF}, {0x400, 0x4FF}, {0x2010, 0x206F}}};

bool LooksLikeFont(const std::vector<uint8_t>& file) {
    if (file.size() < 64) return false;
    const uint32_t tag = uint32_t(file[0]) << 24 | uint32_t(file[1]) << 16 | uint32_t(file[2]) << 8 | file[3];
    return tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x4F54544Fu /* OTTO */;
}

}  // namespace

struct FontAtlas::Packed {
    struct Range {
        uint32_t first = 0;
        std::vector<stbtt_packedchar> chars;
    };
    std::vector<Range> ranges;
    stbtt_fontinfo info{};
};

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = c;
        if (c >= 0x80) {
            if ((c >> 5) == 0x6) extra = 1, cp = c & 0x1F;
            else if ((c >> 4) == 0xE) extra = 2, cp = c & 0x0F;
            else if ((c >> 3) == 0x1E) extra = 3, cp = c & 0x07;
            else extra = 4;  // not a lead byte
        }
        bool ok = extra < 4 && i + extra < text.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Font '{}' could not be read: texts are not drawn", file);
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    atlas->packed_ = std::make_unique<Packed>();
    // The glyph reader trusts its input, so a file that does not start as a font never reaches it.
    if (!LooksLikeFont(atlas->file_) ||
        !stbtt_InitFont(&atlas->packed_->info, atlas->file_.data(), stbtt_GetFontOffsetForIndex(atlas->file_.data(), 0))) {
        Log::Error("Font '{}' is not a TrueType font: texts are not drawn", file);
        return nullptr;
    }
    atlas->pixels_.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, atlas->pixels_.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        Log::Error("Font '{}': the glyph atlas could not be made", file);
        return nullptr;
    }
    for (auto [first, last] : kRanges) {
        Packed::Range range;
        range.first = first;
        range.chars.resize(last - first + 1);
        stbtt_PackFontRange(&context, atlas->file_.data(), 0, kBakedPixels, static_cast<int>(first),
                            static_cast<int>(range.chars.size()), range.chars.data());
        atlas->packed_->ranges.push_back(std::move(range));
    }
    stbtt_PackEnd(&context);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&atlas->packed_->info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&atlas->packed_->info, kBakedPixels);
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->descent_ = static_cast<float>(descent) * scale;
    atlas->lineGap_ = static_cast<float>(gap) * scale;
    return atlas;
}

FontAtlas::~FontAtlas() = default;

const void* FontAtlas::Find(uint32_t codepoint) const {
    for (const auto& range : packed_->ranges) {
        if (codepoint >= range.first && codepoint - range.first < range.chars.size()) {
            const stbtt_packedchar& c = range.chars[codepoint - range.first];
            return (c.x1 > c.x0 || c.xadvance > 0.f) ? &c : nullptr;
        }
    }
    return nullptr;
}

float FontAtlas::Advance(uint32_t codepoint, float scale) const {
    const auto* c = static_cast<const stbtt_packedchar*>(Find(codepoint));
    return c ? c->xadvance * scale : 0.f;
}

float FontAtlas::LineHeight(float fontSize) const {
    return (ascent_ - descent_ + lineGap_) * fontSize / kBakedPixels;
}

float FontAtlas::LineWidth(std::string_view line, float fontSize) const {
    const float scale = fontSize / kBakedPixels;
    float width = 0.f;
    for (uint32_t cp : DecodeUtf8(line)) width += Advance(cp, scale);
    return width;
}

std::vector<FontAtlas::Glyph> FontAtlas::Layout(std::string_view text, float fontSize, const ui::Rect& rect,
                                                ui::TextAnchor alignment) const {
    std::vector<Glyph> out;
    if (fontSize <= 0.f || text.empty()) return out;
    const float scale = fontSize / kBakedPixels;

    // Break into lines: at '\n', and at the last space before the rect's width runs out.
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<float> widths(1, 0.f);
    size_t lastSpace = 0;
    float widthAtSpace = 0.f;
    for (uint32_t cp : DecodeUtf8(text)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            lines.emplace_back();
            widths.push_back(0.f);
            lastSpace = 0;
            continue;
        }
        const float advance = Advance(cp, scale);
        auto& line = lines.back();
        if (cp == ' ') {
            lastSpace = line.size() + 1;
            widthAtSpace = widths.back();
        }
        if (widths.back() + advance > rect.width && cp != ' ' && lastSpace > 0 && rect.width > 0.f) {
            std::vector<uint32_t> rest(line.begin() + static_cast<std::ptrdiff_t>(lastSpace), line.end());
            line.resize(lastSpace - 1);
            const float restWidth = widths.back() - widthAtSpace - Advance(' ', scale);
            widths.back() = widthAtSpace;
            lines.push_back(std::move(rest));
            widths.push_back(std::max(restWidth, 0.f));
            lastSpace = 0;
        }
        lines.back().push_back(cp);
        widths.back() += advance;
    }

    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    const float lineHeight = LineHeight(fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const float top = row == 0 ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                               : rect.y + blockHeight;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float width = widths[l];
        float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - width) * 0.5f : rect.x + rect.width - width;
        const float baseline = top - lineHeight * static_cast<float>(l) - ascent_ * scale;
        for (uint32_t cp : lines[l]) {
            const auto* c = static_cast<const stbtt_packedchar*>(Find(cp));
            if (!c) continue;
            if (c->x1 > c->x0 && c->y1 > c->y0) {
                Glyph g;
                g.min = {x + c->xoff * scale, baseline - c->yoff2 * scale};
                g.max = {x + c->xoff2 * scale, baseline - c->yoff * scale};
                g.uvMin = {float(c->x0) / kAtlasSize, float(c->y0) / kAtlasSize};
                g.uvMax = {float(c->x1) / kAtlasSize, float(c->y1) / kAtlasSize};
                out.push_back(g);
            }
            x += c->xadvance * scale;
        }
    }
    return out;
}

}  // namespace engine
