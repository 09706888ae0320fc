// The markup of texts: tags style runs, and anything that is not a well-formed tag stays as text.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ui::RichText;

// One run as the parser should return it. The defaults mean no style: no colour, size 0 for no
// size tag, and a scale of 1. A percentage goes into sizeScale and leaves size at 0.
struct Expected {
    std::string text;
    std::optional<glm::vec4> color;
    float size = 0.f;
    bool bold = false;
    float sizeScale = 1.f;
    std::string link;
};

TEST(RichText, TagsStyleRunsAndMalformedMarkupStaysAsWritten) {
    // The bytes of #4CD964 divided by 255; six digits give no alpha, so it is 1.
    const glm::vec4 green{0x4C / 255.f, 0xD9 / 255.f, 0x64 / 255.f, 1.f};
    struct Case {
        std::string input;
        std::vector<Expected> runs;
    };
    // Text is cut into runs where the style changes, and the tags themselves vanish. A rejected
    // opening tag opens nothing, so its closing tag is shown as text too. In "a <<b>c" the first
    // bracket is text and the second starts a real tag.
    const std::vector<Case> cases = {
        {"Welcome to\n<color=#4CD964><size=80>Zesto Run!</size></color>",
         {{"Welcome to\n"}, {"Zesto Run!", green, 80.f}}},
        {"<b>GET</b> it", {{"GET", std::nullopt, 0.f, true}, {" it"}}},
        {"<color=#FF000080>half</color>", {{"half", glm::vec4{1, 0, 0, 128 / 255.f}}}},
        {"<color=red>r</color><size=50%>s</size>", {{"r", glm::vec4{1, 0, 0, 1}}, {"s", std::nullopt, 0.f, false, 0.5f}}},
        {"<link=\"https://a.b/c\">Partner</link> ", {{"Partner", std::nullopt, 0.f, false, 1.f, "https://a.b/c"}, {" "}}},
        {"<B>upper</B>", {{"upper", std::nullopt, 0.f, true}}},
        // Unclosed tags hold to the end of the text.
        {"<b>bold to the end", {{"bold to the end", std::nullopt, 0.f, true}}},
        // Not tags: shown as written.
        {"3 < 4 > 2", {{"3 < 4 > 2"}}},
        {"<colour=#fff>x", {{"<colour=#fff>x"}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>"}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x"}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>"}}},
        {"<size=big>x", {{"<size=big>x"}}},
        {"</b>stray", {{"</b>stray"}}},
        {"<b=1>x", {{"<b=1>x"}}},
        {"a <<b>c", {{"a <"}, {"c", std::nullopt, 0.f, true}}},
        {"<", {{"<"}}},
        {"<>", {{"<>"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto runs = RichText::Parse(c.input);
        // The counts must match before the loop, because it uses one index for both lists.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value());
            // A missing colour on either side has been reported above, and reading an empty
            // optional here would be undefined.
            if (runs[i].color && c.runs[i].color)
                for (int k = 0; k < 4; ++k) EXPECT_NEAR((*runs[i].color)[k], (*c.runs[i].color)[k], 1e-4f);
            EXPECT_EQ(runs[i].size, c.runs[i].size);
            EXPECT_EQ(runs[i].bold, c.runs[i].bold);
            EXPECT_FLOAT_EQ(runs[i].sizeScale, c.runs[i].sizeScale);
            EXPECT_EQ(runs[i].link, c.runs[i].link);
        }
    }
}

TEST(RichText, NestedTagsRestoreTheOuterStyleWhenClosed) {
    // Five runs, a to e, with sizes 60, 30, 60 again after the inner tag closes, 200% of 60, and
    // none.
    const auto runs = RichText::Parse("<size=60>a<size=30>b</size>c<size=200%>d</size></size>e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(RichText::SizeOf(runs[0], 40.f), 60.f);
    EXPECT_EQ(RichText::SizeOf(runs[1], 40.f), 30.f);
    EXPECT_EQ(RichText::SizeOf(runs[2], 40.f), 60.f);
    // The percentage applies to the enclosing size of 60 and not to the base of 40, so the result
    // is 120 and not 80.
    EXPECT_EQ(RichText::SizeOf(runs[3], 40.f), 120.f);
    // With no size tag open, the base size passed in is used.
    EXPECT_EQ(RichText::SizeOf(runs[4], 40.f), 40.f);
    EXPECT_EQ(RichText::Plain("Welcome to <color=#4CD964><size=80>Zesto Run!</size></color>"), "Welcome to Zesto Run!");
}

}  // namespace
