// A reply body in a log line: its length and a short start that cannot forge or flood a line.
#include "engine/platform/BodyExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(BodyExcerptTest, ShowsTheLengthAndAnEscapedShortStart) {
    struct Case {
        const char* name;
        std::string body;
        size_t maxBytes;
        std::string expected;
    };
    const Case cases[] = {
        {"empty", "", 24, "0 bytes"},
        {"short, whole", R"({"a":1})", 24, R"(7 bytes "{\"a\":1}")"},
        {"long, cut with dots", std::string(100, 'x'), 4, R"(100 bytes "xxxx...")"},
        {"a new line cannot start a forged line", "ok\nERROR forged", 24, R"(15 bytes "ok\x0aERROR forged")"},
        {"bytes outside ASCII", std::string("\xff\x00\x1b[31m", 7), 24, R"(7 bytes "\xff\x00\x1b[31m")"},
        {"one byte", "x", 24, R"(1 byte "x")"},
        {"backslash", R"(a\b)", 24, R"(3 bytes "a\\b")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BodyExcerpt(c.body, c.maxBytes), c.expected);
    }
}

}  // namespace
}  // namespace engine
