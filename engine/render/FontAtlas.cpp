#include "engine/render/FontAtlas.h"

#include "engine/ui/Text.h"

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
    ui::RichText::Run plain;
    plain.text = std::string(text);
    LaidOutText laid = LayoutRuns({plain}, fontSize, rect.Size(), alignment, true);
    for (Glyph& g : laid.glyphs) {
        g.min += rect.Min();
        g.max += rect.Min();
    }
    return std::move(laid.glyphs);
}

FontAtlas::LaidOutText FontAtlas::LayoutRuns(const std::vector<ui::RichText::Run>& runs, float fontSize,
                                             const glm::vec2& rectSize, ui::TextAnchor alignment, bool wrap) const {
    LaidOutText out;
    out.fontSize = fontSize;
    if (fontSize <= 0.f) return out;

    struct Char {
        uint32_t cp;
        float size;
        const ui::RichText::Run* run;
    };
    struct Line {
        std::vector<Char> chars;
        float width = 0.f;
    };
    auto advance = [this](const Char& c) { return Advance(c.cp, c.size / kBakedPixels); };
    auto widthOf = [&](const std::vector<Char>& chars) {
        float w = 0.f;
        for (const Char& c : chars) w += advance(c);
        return w;
    };

    // Break into lines: at '\n', and at the last space before the rect's width runs out.
    std::vector<Line> lines(1);
    size_t lastSpace = 0;  // one past the space in the current line; 0: none
    for (const auto& run : runs) {
        const float size = ui::RichText::SizeOf(run, fontSize);
        for (uint32_t cp : DecodeUtf8(run.text)) {
            if (cp == '\r') continue;
            if (cp == '\n') {
                lines.emplace_back();
                lastSpace = 0;
                continue;
            }
            const Char c{cp, size, &run};
            const float a = advance(c);
            Line& line = lines.back();
            if (cp == ' ') lastSpace = line.chars.size() + 1;
            if (wrap && line.width + a > rectSize.x && cp != ' ' && lastSpace > 0 && rectSize.x > 0.f) {
                std::vector<Char> rest(line.chars.begin() + static_cast<std::ptrdiff_t>(lastSpace), line.chars.end());
                line.chars.resize(lastSpace - 1);
                line.width = widthOf(line.chars);
                Line next;
                next.width = widthOf(rest);
                next.chars = std::move(rest);
                lines.push_back(std::move(next));
                lastSpace = 0;
            }
            lines.back().chars.push_back(c);
            lines.back().width += a;
        }
    }

    // A line is as high as its largest character; an empty one takes the text's size.
    std::vector<float> heights, ascents;
    for (const Line& line : lines) {
        float size = 0.f;
        for (const Char& c : line.chars) size = std::max(size, c.size);
        if (size <= 0.f) size = fontSize;
        heights.push_back(LineHeight(size));
        ascents.push_back(ascent_ * size / kBakedPixels);
        out.height += heights.back();
        out.lineWidths.push_back(line.width);
    }
    for (float w : out.lineWidths) out.fits = out.fits && w <= rectSize.x + 0.5f;
    out.fits = out.fits && out.height <= rectSize.y + 0.5f;

    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + out.height) * 0.5f : out.height;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float width = lines[l].width;
        float x = column == 0 ? 0.f : column == 1 ? (rectSize.x - width) * 0.5f : rectSize.x - width;
        const float baseline = top - ascents[l];
        top -= heights[l];
        for (const Char& ch : lines[l].chars) {
            const auto* c = static_cast<const stbtt_packedchar*>(Find(ch.cp));
            if (!c) continue;
            const float scale = ch.size / kBakedPixels;
            if (c->x1 > c->x0 && c->y1 > c->y0) {
                Glyph g;
                g.min = {x + c->xoff * scale, baseline - c->yoff2 * scale};
                g.max = {x + c->xoff2 * scale, baseline - c->yoff * scale};
                g.uvMin = {float(c->x0) / kAtlasSize, float(c->y0) / kAtlasSize};
                g.uvMax = {float(c->x1) / kAtlasSize, float(c->y1) / kAtlasSize};
                g.color = ch.run->color;
                g.bold = ch.run->bold;
                g.size = ch.size;
                out.glyphs.push_back(g);
            }
            x += c->xadvance * scale;
        }
    }
    return out;
}

FontAtlas::LaidOutText FontAtlas::LayoutText(const ui::Text& text, const glm::vec2& rectSize) const {
    std::vector<ui::RichText::Run> runs;
    if (text.SupportRichText()) {
        runs = ui::RichText::Parse(text.GetText());
    } else {
        runs.emplace_back();
        runs.back().text = text.GetText();
    }
    const bool wrap = text.HorizontalOverflow() == ui::Text::HorizontalWrapMode::Wrap;
    if (!text.ResizeTextForBestFit())
        return LayoutRuns(runs, static_cast<float>(text.FontSize()), rectSize, text.Alignment(), wrap);
    // The largest size that fits; a text that fits at no size takes the smallest.
    int low = text.ResizeTextMinSize(), high = text.ResizeTextMaxSize();
    LaidOutText best = LayoutRuns(runs, static_cast<float>(low), rectSize, text.Alignment(), wrap);
    if (!best.fits) return best;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        LaidOutText laid = LayoutRuns(runs, static_cast<float>(mid), rectSize, text.Alignment(), wrap);
        if (laid.fits) {
            low = mid;
            best = std::move(laid);
        } else {
            high = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
