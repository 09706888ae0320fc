// Text layout: lines broken and wrapped as a person reads them, placed by the alignment.
#include "engine/render/FontAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FontAtlas;
using engine::ui::Rect;
using engine::ui::TextAnchor;

class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(FontAtlas::kDefaultFontFile))
            GTEST_SKIP() << "fonts-dejavu-core is not installed (" << FontAtlas::kDefaultFontFile << ")";
        font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
        ASSERT_TRUE(font);
    }
    static glm::vec2 Min(const std::vector<FontAtlas::Glyph>& glyphs) {
        glm::vec2 m(1e9f);
        for (const auto& g : glyphs) m = glm::min(m, g.min);
        return m;
    }
    static glm::vec2 Max(const std::vector<FontAtlas::Glyph>& glyphs) {
        glm::vec2 m(-1e9f);
        for (const auto& g : glyphs) m = glm::max(m, g.max);
        return m;
    }
    std::unique_ptr<FontAtlas> font;
};

TEST_F(FontAtlasTest, AlignmentPlacesTheLineInsideItsRect) {
    const Rect rect{100, 100, 800, 200};
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                          Case{TextAnchor::LowerRight, 2, 2}}) {
        const auto glyphs = font->Layout("Goal 42", 60.f, rect, c.anchor);
        ASSERT_EQ(glyphs.size(), 6u) << "the space has no quad";
        const glm::vec2 min = Min(glyphs), max = Max(glyphs);
        EXPECT_GE(min.x, rect.x - 1.f);
        EXPECT_LE(max.x, rect.x + rect.width + 1.f);
        EXPECT_GE(min.y, rect.y - 1.f);
        EXPECT_LE(max.y, rect.y + rect.height + 1.f);
        const float middle = (min.x + max.x) * 0.5f;
        if (c.column == 0) { EXPECT_LT(middle, rect.Center().x - 100.f); }
        if (c.column == 1) { EXPECT_NEAR(middle, rect.Center().x, 20.f); }
        if (c.column == 2) { EXPECT_GT(middle, rect.Center().x + 100.f); }
        const float height = (min.y + max.y) * 0.5f;
        if (c.row == 0) { EXPECT_GT(height, rect.Center().y); }
        if (c.row == 1) { EXPECT_NEAR(height, rect.Center().y, 20.f); }
        if (c.row == 2) { EXPECT_LT(height, rect.Center().y); }
    }
}

TEST_F(FontAtlasTest, LongTextWrapsAtSpacesToTheRectsWidthAndNewLinesBreak) {
    const Rect narrow{0, 0, 300, 1000};
    const auto glyphs = font->Layout("one two three four five", 50.f, narrow, TextAnchor::UpperLeft);
    EXPECT_LE(Max(glyphs).x, 301.f) << "no line runs past the rect";
    const float lines = (Max(glyphs).y - Min(glyphs).y) / font->LineHeight(50.f);
    EXPECT_GT(lines, 1.5f) << "it took more than one line";

    const auto two = font->Layout("A\nA", 50.f, Rect{0, 0, 1000, 1000}, TextAnchor::UpperLeft);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].min.y - two[1].min.y, font->LineHeight(50.f), 0.5f);
    EXPECT_FLOAT_EQ(two[0].min.x, two[1].min.x);
}

TEST_F(FontAtlasTest, Utf8TextIsDecodedAndBrokenBytesDoNotStopIt) {
    EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9\xD0\x96"), (std::vector<uint32_t>{'a', 0xE9, 0x416}));
    EXPECT_EQ(engine::DecodeUtf8("a\xC3"), (std::vector<uint32_t>{'a', 0xFFFD})) << "cut off at the end";
    EXPECT_EQ(engine::DecodeUtf8("\xFF" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));
    EXPECT_EQ(font->Layout("\xC3\xA9t\xC3\xA9", 40.f, Rect{0, 0, 500, 100}, TextAnchor::UpperLeft).size(), 3u);
}

TEST(FontAtlasLoadTest, AMissingOrBrokenFontFileGivesNoAtlas) {
    EXPECT_EQ(FontAtlas::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontAtlas::Load("/etc/hostname"), nullptr);
}

}  // namespace
