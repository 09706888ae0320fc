#include "DataFixture.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateLoader.h"

#include <nlohmann/json.hpp>

namespace datatest {
namespace {

constexpr int kLimit = engine::TemplateLoader::kMaxNestingDepth;

// An object with `levels` levels of single children, as template text; `leaf` is the last level.
std::string Chain(int levels, const std::string& leaf = R"({"name": "Leaf"})") {
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "L", "children": [)";
    text += leaf;
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

int Depth(const engine::GameObject& root) {
    int depth = 1;
    for (const engine::Transform* t = &root.GetTransform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    return depth;
}

class NestingLimitTest : public DataTest {
protected:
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
    EXPECT_TRUE(engine::Instantiate("Inner"));
    EXPECT_EQ(engine::Instantiate("Outer"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Outer.prefab"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than"));
}

TEST_F(NestingLimitTest, AChainOfTemplatesPastTheLimitIsRefused) {
    const int files = kLimit + 5;
    for (int i = 0; i < files; ++i) {
        const std::string next = i + 1 < files ? R"(, "children": [{"template": "Chain)" + std::to_string(i + 1) + R"("}])"
                                                : std::string();
        Write("Resources/Chain" + std::to_string(i) + ".prefab", R"({"name": "C")" + next + "}");
    }
    engine::ScopedLogCapture log;
    engine::GameObject* root = engine::Instantiate("Chain0");
    ASSERT_TRUE(root) << "the outer files load, without the part past the limit";
    EXPECT_LE(Depth(*root), kLimit);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "deeper than"));
}

TEST_F(NestingLimitTest, ASceneNestedPastTheLimitIsRefused) {
    const auto document = nlohmann::json::parse(R"({"objects": [)" + Chain(50000) + "]}");
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::TemplateLoader::LoadObjects("Deep.scene", document), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Deep.scene"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than"));
}

}  // namespace
}  // namespace datatest
