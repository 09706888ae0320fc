// Numbers in level content that the game cannot use are warned about, with where they came from
// and the value, and a safe value plays instead.
#include "LevelObjectScene.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/RangeCheck.h"
#include "gameplay/BonusStage.h"
#include "gameplay/Coin.h"
#include "gameplay/Stage.h"
#include "gameplay/map/MapStage.h"
#include "support/TempContentRoot.h"

#include <limits>
#include <string>

namespace {

using engine::GameObject;

// Loads its objects from prefab files written to a temporary content root, so the numbers pass
// through the same reading and checking as level content.
class ContentRangeTest : public levelobjecttest::LevelObjectScene {
protected:
    // A template of one object with one component of `type` and these fields.
    GameObject* Load(const std::string& name, const std::string& type, const std::string& fields,
                     const std::string& position = "[0, 0, 0]") {
        // The fields and position are pasted in unchanged and must be valid JSON text. The name
        // serves as both file name and object name, which is why the expected warnings can quote
        // it. Each load here uses a different name, so no template overwrites another.
        content.Write("Resources/" + name + ".prefab", R"({"name": ")" + name + R"(", "position": )" + position +
                                                           R"(, "components": [{"type": ")" + type +
                                                           R"(", "fields": )" + fields + "}]}");
        return engine::Instantiate(name);
    }
    testsupport::TempContentRoot content{"zesto-ranges"};
};

TEST_F(ContentRangeTest, ANumberOutOfRangeIsWarnedWithItsSourceAndASafeValuePlays) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        const char* type;
        std::string fields;
        // A plain function pointer: the lambdas used for it capture nothing and so convert to it,
        // which lets one table read different component types.
        int (*read)(const GameObject&);
        int expected;
        // A null entry is strict: the load must then log no warnings at all, not merely none about
        // this field.
        const char* warning;  // null: none
    };
    // Coin amounts move to the nearest end of their range: the largest int becomes 1000 and
    // -1000000 becomes 0.
    auto coins = [](const GameObject& o) { return o.GetComponent<Coin>()->AddedCoinsCount(); };
    // Kinds have no nearest value, so an unknown one falls back to a fixed default: both 99 and -2
    // give location 0, while 5 is known and stays.
    auto location = [](const GameObject& o) { return static_cast<int>(o.GetComponent<Stage>()->Type()); };
    // The default here is not zero: an unknown difficulty of -7 plays as 1.
    auto difficulty = [](const GameObject& o) { return static_cast<int>(o.GetComponent<Stage>()->StageComplexityType()); };
    const Case cases[] = {
        {"UsualCoin", "Coin", R"({"addedCoinsCount": 3})", coins, 3, nullptr},
        {"HugeCoin", "Coin", R"({"addedCoinsCount": )" + std::to_string(kMax) + "}", coins, 1000,
         "Coin 'HugeCoin' field 'addedCoinsCount': 2147483647 is outside 0 to 1000"},
        {"TakingCoin", "Coin", R"({"addedCoinsCount": -1000000})", coins, 0,
         "Coin 'TakingCoin' field 'addedCoinsCount': -1000000 is outside 0 to 1000"},
        {"NoPlace", "Stage", R"({"stageType": 99})", location, 0, "Stage 'NoPlace' field 'stageType': 99"},
        {"Moon", "Stage", R"({"stageType": 5, "stageComplexityType": 3})", location, 5, nullptr},
        {"MapNoPlace", "MapStage", R"({"stageType": -2})",
         [](const GameObject& o) { return static_cast<int>(o.GetComponent<MapStage>()->StageType()); }, 0,
         "Map stage 'MapNoPlace' field 'stageType': -2"},
        {"NoDifficulty", "Stage", R"({"stageComplexityType": -7})", difficulty, 1,
         "Stage 'NoDifficulty' field 'stageComplexityType': -7"},
        {"BonusOverpaid", "BonusStage", R"({"coinsCountForGoal": 5000000})",
         [](const GameObject& o) { return o.GetComponent<BonusStage>()->coinsCountForGoal; }, 1000,
         "Bonus stage 'BonusOverpaid' field 'coinsCountForGoal'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the counts below cover this one load.
        engine::ScopedLogCapture log;
        GameObject* object = Load(c.name, c.type, c.fields);
        // A bad number must not stop the object from loading; only the value is replaced.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(c.read(*object), c.expected);
        if (c.warning) {
            EXPECT_EQ(log->Count(engine::LogLevel::Warning, c.warning), 1u);
        } else {
            EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
        }
        engine::Lifecycle::DestroyImmediate(*object);
    }
}

TEST_F(ContentRangeTest, APositionTooFarAwayKeepsTheDefaultWithAWarningNamingTheFile) {
    engine::ScopedLogCapture log;
    // 3e38 still fits in a float, whose largest value is about 3.4e38, so it is refused for its
    // size and not for being infinite.
    GameObject* far = Load("Far", "Coin", "{}", "[3e38, 1, 2]");
    ASSERT_NE(far, nullptr);
    // The position is dropped as a whole: y = 1 and z = 2 were usable, yet they become 0 along
    // with x.
    EXPECT_EQ(far->GetTransform().LocalPosition(), glm::vec3(0.f));
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Far.prefab: object 'Far': \"position\""), 1u);
    // A distant but usable position has to come through exactly, so the limit does not touch a
    // coordinate of 3000.
    GameObject* near = Load("Near", "Coin", "{}", "[3000, 1, -2]");
    EXPECT_EQ(near->GetTransform().LocalPosition(), glm::vec3(3000.f, 1.f, -2.f));
}

// Signed overflow is undefined in C++, so a sum past either end has to stop there instead of
// wrapping.
TEST(RangeCheckTest, ASumHoldsAtTheEndsOfIntInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    // kMax - 1 plus 1 lands exactly on the end without passing it. kMax plus kMin has opposite
    // signs, cannot overflow and must give the true sum, -1.
    const Case cases[] = {{2, 3, 5}, {kMax, 1, kMax}, {kMax - 1, 1, kMax}, {kMin, -1, kMin}, {kMax, kMin, -1}};
    for (const auto& c : cases) EXPECT_EQ(engine::RangeCheck::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
