// Text layout: lines broken and wrapped as a person reads them, placed by the alignment.
#include "engine/render/FontAtlas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FontAtlas;
using engine::ui::Rect;
using engine::ui::TextAnchor;

// Each test gets a freshly loaded font in font, and TextFitTest below derives from this class to
// reuse it. SetUp guards the test bodies: a skip or a failed assertion there keeps the body from
// running, so tests use font without a null check.
class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the font file the tests count as skipped rather than failed, since the machine
        // and not the layout is the cause.
        if (!std::filesystem::exists(FontAtlas::kDefaultFontFile))
            GTEST_SKIP() << "fonts-dejavu-core is not installed (" << FontAtlas::kDefaultFontFile << ")";
        font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
        ASSERT_TRUE(font);
    }
    // Lowest corner over the glyphs, taken per axis, so x and y may come from different glyphs. An
    // empty list gives back the start value 1e9 on both axes, which is why callers should know
    // that there are glyphs.
    static glm::vec2 Min(const std::vector<FontAtlas::Glyph>& glyphs) {
        glm::vec2 m(1e9f);
        for (const auto& g : glyphs) m = glm::min(m, g.min);
        return m;
    }
    // Counterpart of Min with the start value -1e9. The two together give the box of the drawn
    // text, not of its advance widths.
    static glm::vec2 Max(const std::vector<FontAtlas::Glyph>& glyphs) {
        glm::vec2 m(-1e9f);
        for (const auto& g : glyphs) m = glm::max(m, g.max);
        return m;
    }
    std::unique_ptr<FontAtlas> font;
};

TEST_F(FontAtlasTest, AlignmentPlacesTheLineInsideItsRect) {
    // The rect starts at 100, 100 rather than at zero, so a layout that ignored the rect's origin
    // would fail. It covers x 100 to 900 and y 100 to 300, with its centre at 500, 200.
    const Rect rect{100, 100, 800, 200};
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    // Three anchors along the diagonal are enough to meet each column and each row once.
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                          Case{TextAnchor::LowerRight, 2, 2}}) {
        const auto glyphs = font->Layout("Goal 42", 60.f, rect, c.anchor);
        // "Goal 42" has seven characters, one of them a space, hence six quads.
        ASSERT_EQ(glyphs.size(), 6u) << "the space has no quad";
        const glm::vec2 min = Min(glyphs), max = Max(glyphs);
        EXPECT_GE(min.x, rect.x - 1.f);
        EXPECT_LE(max.x, rect.x + rect.width + 1.f);
        EXPECT_GE(min.y, rect.y - 1.f);
        EXPECT_LE(max.y, rect.y + rect.height + 1.f);
        // The middle of the drawn text shows which way it was pushed: left aligned it must lie
        // below x 400, right aligned above 600, and centred between 480 and 520.
        const float middle = (min.x + max.x) * 0.5f;
        if (c.column == 0) { EXPECT_LT(middle, rect.Center().x - 100.f); }
        if (c.column == 1) { EXPECT_NEAR(middle, rect.Center().x, 20.f); }
        if (c.column == 2) { EXPECT_GT(middle, rect.Center().x + 100.f); }
        const float height = (min.y + max.y) * 0.5f;
        // y grows upwards here, so text in the upper row has the larger y.
        if (c.row == 0) { EXPECT_GT(height, rect.Center().y); }
        if (c.row == 1) { EXPECT_NEAR(height, rect.Center().y, 20.f); }
        if (c.row == 2) { EXPECT_LT(height, rect.Center().y); }
    }
}

TEST_F(FontAtlasTest, LongTextWrapsAtSpacesToTheRectsWidthAndNewLinesBreak) {
    const Rect narrow{0, 0, 300, 1000};
    const auto glyphs = font->Layout("one two three four five", 50.f, narrow, TextAnchor::UpperLeft);
    EXPECT_LE(Max(glyphs).x, 301.f) << "no line runs past the rect";
    // Each further line adds one line height to the drawn height, so a ratio above 1.5 needs at
    // least a second line.
    const float lines = (Max(glyphs).y - Min(glyphs).y) / font->LineHeight(50.f);
    EXPECT_GT(lines, 1.5f) << "it took more than one line";

    const auto two = font->Layout("A\nA", 50.f, Rect{0, 0, 1000, 1000}, TextAnchor::UpperLeft);
    ASSERT_EQ(two.size(), 2u);
    // The same letter on both lines cancels out the glyph's own shape and leaves the line step
    // alone. The first line lies higher, so its y is the larger one.
    EXPECT_NEAR(two[0].min.y - two[1].min.y, font->LineHeight(50.f), 0.5f);
    EXPECT_FLOAT_EQ(two[0].min.x, two[1].min.x);
}

TEST_F(FontAtlasTest, Utf8TextIsDecodedAndBrokenBytesDoNotStopIt) {
    // Two-byte sequences join five bits of the first byte with six of the second: C3 A9 gives 3 *
    // 64 + 0x29 = 0xE9, and D0 96 gives 0x10 * 64 + 0x16 = 0x416.
    EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9\xD0\x96"), (std::vector<uint32_t>{'a', 0xE9, 0x416}));
    EXPECT_EQ(engine::DecodeUtf8("a\xC3"), (std::vector<uint32_t>{'a', 0xFFFD})) << "cut off at the end";
    // FF can't begin a UTF-8 sequence, so it becomes one replacement character and decoding
    // resumes at the next byte. The literal is split because b would otherwise be read as another
    // hex digit of the escape.
    EXPECT_EQ(engine::DecodeUtf8("\xFF" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));
    // Five bytes but three characters: quads are counted per decoded character, not per byte.
    EXPECT_EQ(font->Layout("\xC3\xA9t\xC3\xA9", 40.f, Rect{0, 0, 500, 100}, TextAnchor::UpperLeft).size(), 3u);
}

// Uses TEST without the fixture, so it also runs where the font is not installed. Both a path that
// can't be opened and a file that holds no font must come back as a null pointer.
TEST(FontAtlasLoadTest, AMissingOrBrokenFontFileGivesNoAtlas) {
    EXPECT_EQ(FontAtlas::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontAtlas::Load("/etc/hostname"), nullptr);
}

}  // namespace

namespace {

class TextFitTest : public FontAtlasTest {
protected:
    // The text stands alone, without a GameObject: LayoutText needs just the component's settings
    // and a rect size. The caller owns it.
    std::unique_ptr<engine::ui::Text> MakeText(const std::string& value, int size) {
        auto text = std::make_unique<engine::ui::Text>();
        text->SetText(value);
        text->SetFontSize(size);
        text->SetAlignment(TextAnchor::MiddleCenter);
        return text;
    }
};

TEST_F(TextFitTest, BestFitTakesTheLargestSizeThatFitsAndOverflowKeepsOneLine) {
    // fits is what the layout must report about itself, and lines is the number of entries
    // expected in lineWidths.
    struct Case {
        std::string text;
        int size;
        bool bestFit;
        bool wrap;
        glm::vec2 rect;
        bool fits;
        int lines;
    };
    const std::vector<Case> cases = {
        {"CHALLENGE", 54, false, true, {200, 200}, false, 1},   // one word wider than its button
        {"CHALLENGE", 54, true, true, {200, 200}, true, 1},     // best fit shrinks it into the button
        {"Challenge 12 completed!", 72, false, true, {600, 100}, false, 2},  // wraps to two lines, too high
        {"Challenge 12 completed!", 72, true, false, {600, 100}, true, 1},
        {"one two three four", 40, false, false, {100, 400}, false, 1},   // no wrap: runs out of the rect
        {"one two three four", 40, false, true, {120, 400}, true, 4},
        {"OK", 40, true, true, {400, 100}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(int(c.rect.x)) + "x" + std::to_string(int(c.rect.y)));
        auto owned = MakeText(c.text, c.size);
        auto& text = *owned;
        text.SetResizeTextForBestFit(c.bestFit);
        // The upper limit is the case's own font size, so best fit can shrink a text but not
        // enlarge it: "OK" has plenty of room and still may not exceed 40.
        text.SetResizeTextSizes(10, c.size);
        text.SetHorizontalOverflow(c.wrap ? engine::ui::Text::HorizontalWrapMode::Wrap
                                          : engine::ui::Text::HorizontalWrapMode::Overflow);
        const auto laid = font->LayoutText(text, c.rect);
        EXPECT_EQ(laid.fits, c.fits);
        EXPECT_EQ(int(laid.lineWidths.size()), c.lines);
        if (c.bestFit) {
            EXPECT_LE(laid.fontSize, float(c.size));
            // One size larger would not fit (unless it is the largest allowed already).
            if (laid.fontSize < float(c.size)) {
                // Shows that the chosen size is the largest one: with best fit off, the next whole
                // size, say 32 after 31, must fail in the same rect. laid keeps the first layout,
                // so the glyph check below is not affected.
                text.SetResizeTextForBestFit(false);
                text.SetFontSize(int(laid.fontSize) + 1);
                EXPECT_FALSE(font->LayoutText(text, c.rect).fits);
            }
        }
        for (const auto& g : laid.glyphs) {
            // Text that doesn't fit may run out of the rect, so its glyphs are not held to the
            // width.
            if (!c.fits) break;
            EXPECT_GE(g.min.x, -1.f);
            EXPECT_LE(g.max.x, c.rect.x + 1.f);
        }
    }
}

TEST_F(TextFitTest, ColourAndSizeTagsReachTheGlyphsAndTheMarkupIsNotDrawn) {
    auto owned = MakeText("Welcome to\n<color=#4CD964><size=80>Zesto Run!</size></color>", 48);
    auto& text = *owned;
    const auto laid = font->LayoutText(text, {900, 300});
    // "Welcome to" and "ZestoRun!" without the spaces: the tags draw no glyph.
    EXPECT_EQ(laid.glyphs.size(), std::string("WelcometoZestoRun!").size());
    ASSERT_EQ(laid.lineWidths.size(), 2u);
    int tinted = 0;
    for (const auto& g : laid.glyphs)
        if (g.color) {
            // The size tag is nested in the colour tag, so a tinted glyph must carry both: the
            // green part D9, 217 / 255, and size 80 in place of the component's 48.
            ++tinted;
            EXPECT_NEAR(g.color->g, 0xD9 / 255.f, 1e-4f);
            EXPECT_EQ(g.size, 80.f);
        }
    // Nine is the length of "ZestoRun!", so "Welcome to" stays without a colour of its own.
    EXPECT_EQ(tinted, 9);
    // With rich text off the tags are ordinary characters and get quads too, so the count must
    // rise above the 18 of the first layout.
    text.SetSupportRichText(false);
    EXPECT_GT(font->LayoutText(text, {2000, 300}).glyphs.size(), laid.glyphs.size());
}

}  // namespace
