/*
 * Checks that deeply nested input is refused with a logged error instead of exhausting the stack.
 * Two limits are covered: the number of object levels that TemplateLoader builds, which also
 * counts levels brought in by nested templates, and the bracket depth that JsonText accepts before
 * it parses. Small generators make text of an exact depth, so cases can sit right at a limit, one
 * past it, or tens of thousands beyond. The last tests go through the engine's own readers to see
 * that errors name the source and stay short.
 */
#include "DataFixture.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonText.h"
#include "engine/data/TemplateLoader.h"
#include "engine/platform/Localization.h"

#include <nlohmann/json.hpp>

namespace datatest {
namespace {

// Taken from the loader, so the cases move along when its limit changes.
constexpr int kLimit = engine::TemplateLoader::kMaxNestingDepth;

// An object with `levels` levels of single children, as template text; `leaf` is the last level.
std::string Chain(int levels, const std::string& leaf = R"({"name": "Leaf"})") {
    std::string text;
    // The loop wraps levels - 1 objects around the leaf: Chain(1) is the leaf alone, and Chain(3)
    // is two "L" objects with the leaf inside. Text is appended in a loop so that building a huge
    // chain does not recurse either.
    for (int i = 1; i < levels; ++i) text += R"({"name": "L", "children": [)";
    text += leaf;
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

int Depth(const engine::GameObject& root) {
    int depth = 1;
    // Follows the first child at each step, which is enough for the single-child trees made here.
    // A root without children has depth 1.
    for (const engine::Transform* t = &root.GetTransform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    return depth;
}

class NestingLimitTest : public DataTest {
protected:
    // The engine belongs to the base class and so exists before this initialiser runs. Instantiate
    // is given no scene, so one is opened here first.
    NestingLimitTest() : scene(engine.CreateScene("main")) {}
    engine::Scene& scene;
};

TEST_F(NestingLimitTest, ATemplateNestedPastTheLimitIsRefusedWithAnErrorNamingTheFile) {
    struct Case {
        const char* name;
        int levels;
        bool loads;
    };
    const Case cases[] = {
        {"AtTheLimit", kLimit, true},
        {"OnePast", kLimit + 1, false},
        {"FiftyThousand", 50000, false},  // deep enough to overflow the stack if each level recursed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("Resources/") + c.name + ".prefab", Chain(c.levels));
        engine::ScopedLogCapture log;
        engine::GameObject* root = engine::Instantiate(c.name);
        if (c.loads) {
            // ASSERT, because Depth dereferences root on the next line.
            ASSERT_TRUE(root);
            EXPECT_EQ(Depth(*root), c.levels);
            EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
        } else {
            EXPECT_EQ(root, nullptr);
            EXPECT_EQ(log->Count(engine::LogLevel::Error, "nested deeper than"), 1u) << "one error, not one per level";
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string(c.name) + ".prefab"));
        }
    }
}

TEST_F(NestingLimitTest, NestedTemplatesCountTheirOwnLevels) {
    // Each file is shallow, but the tree they make together is past the limit.
    const int half = kLimit / 2 + 1;
    Write("Resources/Inner.prefab", Chain(half));
    Write("Resources/Outer.prefab", Chain(half, R"({"template": "Inner"})"));
    engine::ScopedLogCapture log;
    // Inner loads on its own, which shows that the refusal below comes from the joined depth.
    EXPECT_TRUE(engine::Instantiate("Inner"));
    EXPECT_EQ(engine::Instantiate("Outer"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Outer.prefab"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than"));
}

TEST_F(NestingLimitTest, AChainOfTemplatesPastTheLimitIsRefused) {
    const int files = kLimit + 5;
    for (int i = 0; i < files; ++i) {
        // File i holds a single child that refers to file i + 1. The last file gets no children,
        // so the chain ends there and is not a cycle.
        const std::string next = i + 1 < files ? R"(, "children": [{"template": "Chain)" + std::to_string(i + 1) + R"("}])"
                                                : std::string();
        Write("Resources/Chain" + std::to_string(i) + ".prefab", R"({"name": "C")" + next + "}");
    }
    engine::ScopedLogCapture log;
    engine::GameObject* root = engine::Instantiate("Chain0");
    ASSERT_TRUE(root) << "the outer files load, without the part past the limit";
    // The part that goes too deep is dropped where it is referenced, so the tree is cut short and
    // not refused as a whole.
    EXPECT_LE(Depth(*root), kLimit);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "deeper than"));
}

TEST_F(NestingLimitTest, ASceneNestedPastTheLimitIsRefused) {
    // Parsed by the library directly, since JsonText would refuse this depth and LoadObjects' own
    // check would never be reached.
    const auto document = nlohmann::json::parse(R"({"objects": [)" + Chain(50000) + "]}");
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::TemplateLoader::LoadObjects("Deep.scene", document), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Deep.scene"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than"));
}


// Text `depth` levels deep: arrays within arrays around `leaf`.
std::string Arrays(int depth, const std::string& leaf = "1") {
    // Arrays(2) is "[[1]]" and Arrays(0) is the bare leaf.
    return std::string(size_t(depth), '[') + leaf + std::string(size_t(depth), ']');
}

TEST(JsonTextTest, CountsDepthInOnePassWithoutCountingBracketsInStrings) {
    struct Case {
        const char* text;
        int depth;
    };
    // Objects and arrays both count as a level. In the third row the outer object is 1, the array
    // 2, the object in it 3 and the empty array 4; the sibling "c" reaches just 2. In the last row
    // the depth falls to 1 and climbs again, so the deepest point must be remembered.
    const Case cases[] = {
        {"1", 0},
        {"[]", 1},
        {R"({"a": [1, {"b": []}], "c": {}})", 4},
        {R"(["[[[[", "\"]]"])", 1},  // brackets and an escaped quote inside strings
        {"[[[]][[[]]]]", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::JsonText::Depth(c.text), c.depth) << c.text;
}

TEST(JsonTextTest, RefusesTextPastTheDepthLimitBeforeParsingIt) {
    constexpr int kMax = engine::JsonText::kMaxDepth;
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"arrays at the limit", Arrays(kMax), true},
        {"arrays one past", Arrays(kMax + 1), false},
        {"objects one past", [] {
             std::string t;
             // Running up to and including kMax gives kMax + 1 objects, matched by as many closing
             // braces.
             for (int i = 0; i <= kMax; ++i) t += R"({"k":)";
             return t + "1" + std::string(size_t(kMax + 1), '}');
         }(), false},
        // The remote-configuration reply that crashed every start.
        {"a reply 100,000 deep", R"({"entries":{"k":)" + Arrays(100000) + "}}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        auto value = engine::JsonText::Parse(c.text, "test reply");
        EXPECT_EQ(value.has_value(), c.parses);
        auto ordered = engine::JsonText::ParseOrdered(c.text, "test reply");
        EXPECT_EQ(ordered.has_value(), c.parses);
        if (c.parses) {
            EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
            nlohmann::json copy = *value;  // a copy and a dump walk every level
            EXPECT_FALSE(copy.dump().empty());
        } else {
            // Two errors, one from Parse and one from ParseOrdered. The number 512 is spelled out
            // here, so a change to kMaxDepth needs this text changed too.
            EXPECT_EQ(log->Count(engine::LogLevel::Error, "test reply: nested deeper than 512 levels"), 2u);
        }
    }
}

TEST(JsonTextTest, ARepeatedKeyIsNamedInAWarningAndTheLastOneStands) {
    engine::ScopedLogCapture log;
    auto value = engine::JsonText::Parse(R"({"price": 100, "inner": {"price": 1}, "price": 250})", "goods.json");
    // A repeated key is a warning and not a failure, so a value still comes back.
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["price"], 250);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "goods.json: key \"price\" appears twice"), 1u)
        << "the same key in a nested object is no repeat";
}

TEST_F(NestingLimitTest, EveryEngineReaderRefusesJsonPastTheLimitNamingItsSource) {
    constexpr int kMax = engine::JsonText::kMaxDepth;
    // A template's own levels around a field value: root object, components, component, fields.
    constexpr int kTemplateLevels = 4;
    auto templateWith = [](const std::string& value) {
        return R"({"name": "Deep", "components": [{"type": "AllFields", "fields": {"m_curve": )" + value + "}}]}";
    };
    auto terms = [](const std::string& value) {
        return R"({"languages": ["English"], "terms": {"Hello": )" + value + "}}";
    };
    struct Case {
        const char* name;
        std::string file;  // under the content root
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"TemplateAtTheLimit", "Resources/AtLimit.prefab", templateWith(Arrays(kMax - kTemplateLevels)), true},
        {"TemplateOnePast", "Resources/OnePast.prefab", templateWith(Arrays(kMax - kTemplateLevels + 1)), false},
        {"TemplateValue100000Deep", "Resources/VeryDeep.prefab", templateWith(Arrays(100000)), false},
        {"TermsOnePast", "terms.json", terms(Arrays(kMax)), false},
        {"Terms100000Deep", "terms.json", terms(Arrays(100000)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.file, c.text);
        engine::ScopedLogCapture log;
        bool loaded = false;
        std::string source;
        if (c.file.starts_with("Resources/")) {
            // Cuts off "Resources/" (10 characters) and ".prefab" (7), so
            // "Resources/AtLimit.prefab" becomes "AtLimit", the form Instantiate takes.
            const std::string name = c.file.substr(10, c.file.size() - 10 - 7);
            loaded = engine::Instantiate(name) != nullptr;
            source = name + ".prefab";
        } else {
            // The text is passed in directly; the second argument is the name that the error has
            // to carry.
            loaded = engine::Localization::LoadFromString(c.text, "terms.json");
            source = "terms.json";
        }
        EXPECT_EQ(loaded, c.loads);
        if (c.loads) {
            EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than 512 levels"));
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, source));
        }
    }
}

TEST_F(NestingLimitTest, AWrongTypeMessageEchoesOnlyTheStartOfTheValue) {
    // A long value where a number belongs: the error quotes its start, not the whole of it.
    const std::string huge = "[\"" + std::string(200000, '7') + "\"]";
    Write("Resources/Wrong.prefab", R"({"name": "W", "components": [{"type": "AllFields", "fields": {"m_int": )" + huge + "}}]}");
    engine::ScopedLogCapture log;
    // A field of the wrong type costs just that field, so the object is still created.
    ASSERT_TRUE(engine::Instantiate("Wrong"));
    ASSERT_EQ(log->Count(engine::LogLevel::Error, "m_int"), 1u);
    for (const auto& record : log->Records()) EXPECT_LT(record.message.size(), 400u) << "the whole value echoed";
}

}  // namespace
}  // namespace datatest
