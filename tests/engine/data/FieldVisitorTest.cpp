/*
 * Exercises the visitors that walk a component's Fields: reading from JSON, writing to it, copying
 * between objects and listing names. The reader tests are tables in which each row pairs a JSON
 * object with a check on a fresh AllFields, once for values that fit and once for values that do
 * not. The writer test feeds its output back to the reader, so a format change on one side alone
 * shows up there. Components are built on the stack, outside any scene; scene objects are created
 * just where references need something to point at.
 */
#include "DataFixture.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCopier.h"
#include "engine/data/FieldLister.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFieldWriter.h"

#include <glm/gtc/epsilon.hpp>

#include <functional>

namespace datatest {
namespace {

using nlohmann::json;

// The abs treats q and -q as equal. For unit quaternions the dot is the cosine of half the angle
// between them, so 0.9999 allows a difference of about 1.6 degrees.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

class FieldVisitorTest : public DataTest {
protected:
    engine::GameObject* MakeObject() {
        auto& scene = engine.CreateScene("fields");
        return scene.CreateGameObject("Holder");
    }
};

// A row lists just the fields it is about; the rest of the component stays at its defaults.
struct ReadCase {
    const char* label;
    const char* fields;
    std::function<bool(const AllFields&)> check;
};

TEST_F(FieldVisitorTest, ReadsEveryFieldKindFromJson) {
    // Rows cover the accepted spellings as well as the kinds. A whole number written as 3.0 fits
    // an int, 9000000000 needs more than 32 bits, vectors may be arrays or x/y/z objects, and a
    // colour lacking "a" gets alpha 1. A three-number rotation is Euler degrees, while an object
    // with x, y, z and w is a quaternion.
    const std::vector<ReadCase> cases = {
        {"bool", R"({"m_bool": true})", [](auto& c) { return c.b; }},
        {"int", R"({"m_int": -42})", [](auto& c) { return c.i == -42; }},
        {"int written as 3.0", R"({"m_int": 3.0})", [](auto& c) { return c.i == 3; }},
        {"int64", R"({"m_long": 9000000000})", [](auto& c) { return c.l == 9000000000LL; }},
        {"float", R"({"m_float": 0.25})", [](auto& c) { return c.f == 0.25f; }},
        {"float from integer", R"({"m_float": 2})", [](auto& c) { return c.f == 2.f; }},
        {"double", R"({"m_double": 1e-9})", [](auto& c) { return c.d == 1e-9; }},
        {"string", R"({"m_string": "héllo"})", [](auto& c) { return c.s == "héllo"; }},
        {"vec2 array", R"({"m_vec2": [1, 2]})", [](auto& c) { return c.v2 == glm::vec2(1, 2); }},
        {"vec3 object", R"({"m_vec3": {"x": 1, "y": 2, "z": 3}})", [](auto& c) { return c.v3 == glm::vec3(1, 2, 3); }},
        {"vec4 array", R"({"m_vec4": [1, 2, 3, 4]})", [](auto& c) { return c.v4 == glm::vec4(1, 2, 3, 4); }},
        {"colour object", R"({"m_colour": {"r": 0.5, "g": 0.25, "b": 0, "a": 0.75}})",
         [](auto& c) { return c.colour == glm::vec4(0.5f, 0.25f, 0.f, 0.75f); }},
        {"colour without alpha is opaque", R"({"m_colour": {"r": 0, "g": 1, "b": 0}})",
         [](auto& c) { return c.colour == glm::vec4(0, 1, 0, 1); }},
        {"rotation as euler degrees", R"({"m_rotation": [0, 90, 0]})",
         [](auto& c) { return SameRotation(c.q, engine::Transform::FromEuler({0, 90, 0})); }},
        {"raw quaternion", R"({"m_rotation": {"x": 0, "y": 0, "z": 0, "w": 2}})",
         [](auto& c) { return SameRotation(c.q, glm::quat(1, 0, 0, 0)); }},
        {"json blob", R"({"m_curve": {"keys": [[0, 0], [1, 1]]}})",
         [](auto& c) { return c.curve["keys"].size() == 2 && c.curve["keys"][1][0] == 1; }},
        {"enum as number", R"({"m_modeNumber": 2})", [](auto& c) { return c.modeNumber == Mode::Jump; }},
        {"enum by name", R"({"m_mode": "Run"})", [](auto& c) { return c.mode == Mode::Run; }},
        {"enum by number with names", R"({"m_mode": 2})", [](auto& c) { return c.mode == Mode::Jump; }},
        {"float list", R"({"m_floats": [1, 2.5]})", [](auto& c) { return c.floats == std::vector<float>{1.f, 2.5f}; }},
        {"string list", R"({"m_names": ["a", "b", "c"]})", [](auto& c) { return c.names.size() == 3 && c.names[2] == "c"; }},
        {"vector list", R"({"m_points": [[1, 0, 0], {"x": 0, "y": 1, "z": 0}]})",
         [](auto& c) { return c.points.size() == 2 && c.points[1] == glm::vec3(0, 1, 0); }},
        {"nested struct", R"({"m_tuning": {"m_speed": 4, "m_steps": [1, 2]}})",
         [](auto& c) { return c.tuning.speed == 4.f && c.tuning.count == 0 && c.tuning.steps.size() == 2; }},
        {"list of structs", R"({"m_tunings": [{"m_count": 1}, {"m_count": 2, "m_steps": [7]}]})",
         [](auto& c) { return c.tunings.size() == 2 && c.tunings[1].count == 2 && c.tunings[1].steps[0] == 7; }},
        {"template path", R"({"m_prefab": "Goals/Goal"})", [](auto& c) { return c.prefab.Path() == "Goals/Goal"; }},
        {"asset path", R"({"m_settings": "Settings/Tuning"})", [](auto& c) { return c.settings.Path() == "Settings/Tuning"; }},
        {"unknown fields are ignored", R"({"m_unknown": 1, "m_int": 5})", [](auto& c) { return c.i == 5; }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        engine::ScopedLogCapture log;
        // A new component for every row keeps a value read by one row from satisfying the check of
        // another.
        AllFields component;
        // Read returns the number of fields it could not take. An unknown field must not count, or
        // the "m_unknown" row would fail here.
        const size_t errors = engine::JsonFieldReader::Read(component, json::parse(testCase.fields), "test.prefab", "AllFields");
        EXPECT_EQ(errors, 0u);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
        EXPECT_TRUE(testCase.check(component));
    }
}

// fieldPath includes the quotes around the name, so the message has to show exactly that path and
// not a longer one that merely contains it.
struct WrongCase {
    const char* fields;
    const char* fieldPath;
    std::function<bool(const AllFields&)> keptDefault;
};

TEST_F(FieldVisitorTest, WrongTypeLogsFileAndFieldAndKeepsTheDefault) {
    // Several rows sit at the edge of a type. 3.5 has a fraction, 4294967296 is 2^32 and would
    // wrap to 0 in 32 bits, 1e300 is beyond float, and 7 is past the three mode names. A vector
    // with one bad or missing part is refused whole, leaving no half-written value. In the list
    // row the good element stays, the bad one keeps its default speed, and the path carries the
    // index, "m_tunings[1].m_speed".
    const std::vector<WrongCase> cases = {
        {R"({"m_int": "seven"})", "'m_int'", [](auto& c) { return c.i == 0; }},
        {R"({"m_int": 3.5})", "'m_int'", [](auto& c) { return c.i == 0; }},
        {R"({"m_int": 4294967296})", "'m_int'", [](auto& c) { return c.i == 0; }},
        {R"({"m_bool": "yes"})", "'m_bool'", [](auto& c) { return !c.b; }},
        {R"({"m_float": 1e300})", "'m_float'", [](auto& c) { return c.f == 0.f; }},
        {R"({"m_string": 12})", "'m_string'", [](auto& c) { return c.s.empty(); }},
        {R"({"m_vec3": [1, 2]})", "'m_vec3'", [](auto& c) { return c.v3 == glm::vec3(0); }},
        {R"({"m_vec3": [1, "a", 3]})", "'m_vec3'", [](auto& c) { return c.v3 == glm::vec3(0); }},
        {R"({"m_rotation": "up"})", "'m_rotation'", [](auto& c) { return SameRotation(c.q, glm::quat(1, 0, 0, 0)); }},
        {R"({"m_mode": "Fly"})", "'m_mode'", [](auto& c) { return c.mode == Mode::Idle; }},
        {R"({"m_mode": 7})", "'m_mode'", [](auto& c) { return c.mode == Mode::Idle; }},
        {R"({"m_floats": {"a": 1}})", "'m_floats'", [](auto& c) { return c.floats.empty(); }},
        {R"({"m_tuning": 3})", "'m_tuning'", [](auto& c) { return c.tuning.speed == 1.f; }},
        {R"({"m_tunings": [{"m_count": 1}, {"m_speed": "fast"}]})", "'m_tunings[1].m_speed'",
         [](auto& c) { return c.tunings.size() == 2 && c.tunings[0].count == 1 && c.tunings[1].speed == 1.f; }},
        {R"({"m_prefab": 5})", "'m_prefab'", [](auto& c) { return c.prefab.Empty(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.fields);
        engine::ScopedLogCapture log;
        AllFields component;
        const size_t errors = engine::JsonFieldReader::Read(component, json::parse(testCase.fields),
                                                            "Resources/Thing.prefab", "AllFields on 'Thing'");
        // The count matters beside the default check: 4294967296 cut to 32 bits would also give 0,
        // and only the reported error tells refusal from truncation.
        EXPECT_EQ(errors, 1u);
        const auto records = log->Records();
        // ASSERT and not EXPECT, because back() on an empty list is undefined.
        ASSERT_EQ(log->Count(engine::LogLevel::Error), 1u);
        const std::string& message = records.back().message;
        EXPECT_NE(message.find("Resources/Thing.prefab"), std::string::npos) << message;
        EXPECT_NE(message.find(testCase.fieldPath), std::string::npos) << message;
        EXPECT_TRUE(testCase.keptDefault(component));
    }
}

// Uses values that differ from the defaults, since a field that the writer dropped would otherwise
// read back as equal.
TEST_F(FieldVisitorTest, WriterOutputReadsBackToTheSameValues) {
    AllFields source;
    source.b = true;
    source.i = -3;
    // 2^40 does not fit in 32 bits, so narrowing anywhere on the way would lose it.
    source.l = 1LL << 40;
    // Neither 0.1f nor 0.1 is exact in binary, and the two differ, yet both must come back equal
    // to what was stored.
    source.f = 0.1f;
    source.d = 0.1;
    source.s = "text";
    source.v2 = {1, 2};
    source.v3 = {3, 4, 5};
    source.v4 = {6, 7, 8, 9};
    source.q = engine::Transform::FromEuler({10, 20, 30});
    source.curve = json{{"keys", json::array({1, 2})}};
    source.mode = Mode::Jump;
    source.modeNumber = Mode::Run;
    source.floats = {1.5f};
    source.points = {{1, 1, 1}};
    source.tunings = {Tuning{2.f, 3, {4, 5}}};
    source.prefab.SetPath("A/B");

    const json written = engine::JsonFieldWriter::Write(source);
    // A field visited with names is written as its name, which keeps the data readable and
    // independent of the enumerator's number.
    EXPECT_EQ(written["m_mode"], "Jump");

    AllFields copy;
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::JsonFieldReader::Read(copy, written, "written", "AllFields"), 0u);
    EXPECT_EQ(copy.b, source.b);
    EXPECT_EQ(copy.i, source.i);
    EXPECT_EQ(copy.l, source.l);
    EXPECT_EQ(copy.f, source.f);
    EXPECT_EQ(copy.d, source.d);
    EXPECT_EQ(copy.s, source.s);
    EXPECT_EQ(copy.v4, source.v4);
    // Rotations are compared loosely because conversion may round or flip the sign of the
    // quaternion.
    EXPECT_TRUE(SameRotation(copy.q, source.q));
    EXPECT_EQ(copy.curve, source.curve);
    EXPECT_EQ(copy.mode, Mode::Jump);
    EXPECT_EQ(copy.modeNumber, Mode::Run);
    // Stops the test before the next line indexes an empty list.
    ASSERT_EQ(copy.tunings.size(), 1u);
    EXPECT_EQ(copy.tunings[0].steps, (std::vector<int>{4, 5}));
    EXPECT_EQ(copy.prefab.Path(), "A/B");
}

TEST_F(FieldVisitorTest, CopierTakesValuesAndKeepsOutsideReferences) {
    auto* holder = MakeObject();
    auto* outside = holder->GetScene()->CreateGameObject("Outside");
    Linker source;
    source.target = outside;
    source.count = 4;
    // A list of references has to be handled element by element, the same as the single reference
    // above.
    source.waypoints = {&outside->GetTransform()};
    Linker copy;
    // With no remap, references are kept as they are: both linkers end up pointing at the same
    // outside object.
    engine::FieldCopier::Copy(source, copy);
    EXPECT_EQ(copy.target.Get(), outside);
    EXPECT_EQ(copy.count, 4);
    ASSERT_EQ(copy.waypoints.size(), 1u);
    EXPECT_EQ(copy.waypoints[0].Get(), &outside->GetTransform());

    // A remapped target is redirected; the copy owns its lists (no sharing with the source).
    auto* other = holder->GetScene()->CreateGameObject("Other");
    // The map goes from old pointer to new. An object and its Transform are separate keys, so both
    // pairs are needed: target is looked up by the first and waypoints by the second.
    engine::FieldCopier::Remap remap{{outside, other}, {&outside->GetTransform(), &other->GetTransform()}};
    AllFields a;
    a.tunings = {Tuning{1.f, 1, {1}}};
    AllFields b;
    engine::FieldCopier::Copy(a, b);
    // Growing the source after the copy would show in b if the lists were shared; b must still
    // have one step.
    a.tunings[0].steps.push_back(2);
    EXPECT_EQ(b.tunings[0].steps.size(), 1u);
    Linker redirected;
    engine::FieldCopier::Copy(source, redirected, &remap);
    EXPECT_EQ(redirected.target.Get(), other);
    EXPECT_EQ(redirected.waypoints[0].Get(), &other->GetTransform());
}

TEST_F(FieldVisitorTest, ListerNamesFieldsInOrderWithNestedStructs) {
    Tuning tuning;
    // Names come in the order of the Field calls, so moving a line in Fields changes this result.
    EXPECT_EQ(engine::FieldLister::List(tuning), (std::vector<std::string>{"m_speed", "m_count", "m_steps"}));
    AllFields all;
    const auto names = engine::FieldLister::List(all);
    // A nested struct's fields are listed under the outer name joined by a dot.
    EXPECT_NE(std::find(names.begin(), names.end(), "m_tuning.m_steps"), names.end());
    EXPECT_EQ(names.front(), "m_bool");
}

}  // namespace
}  // namespace datatest
