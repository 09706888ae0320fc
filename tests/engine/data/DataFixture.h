/*
 * Supplies the fixture, components and assets shared by the data tests. The sample types describe
 * their members through Fields, which readers, writers, copiers and listers walk with a visitor,
 * so one description serves them all. DataTest registers these types by name, which lets JSON text
 * refer to them, and joins a temporary content folder to an engine driven by a manual clock. Noter
 * components append their hooks to a process-wide journal that each DataTest empties when it is
 * constructed.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Asset.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"

#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace datatest {

// Hooks seen by the test components, as "Object.Type.Hook".
inline std::vector<std::string>& Journal() {
    // One journal serves the whole process, so entries would leak from one test into the next if
    // the fixture did not clear it.
    static std::vector<std::string> journal;
    return journal;
}

class TuningAsset : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_speed", speed);
        v.Field("m_label", label);
    }
    float speed = 1.f;
    std::string label;
};

class OtherAsset : public engine::Asset {};

enum class Mode { Idle, Run, Jump };

// Has a Fields method but no engine base class, so it can stand as a nested struct or a list
// element inside a component.
struct Tuning {
    float speed = 1.f;
    int count = 0;
    std::vector<int> steps;
    void Fields(engine::FieldVisitor& v) {
        v.Field("m_speed", speed);
        v.Field("m_count", count);
        v.Field("m_steps", steps);
    }
};

// One field of every supported kind.
class AllFields : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_bool", b);
        v.Field("m_int", i);
        v.Field("m_long", l);
        v.Field("m_float", f);
        v.Field("m_double", d);
        v.Field("m_string", s);
        v.Field("m_vec2", v2);
        v.Field("m_vec3", v3);
        v.Field("m_vec4", v4);
        v.Field("m_colour", colour);
        v.Field("m_rotation", q);
        v.Field("m_curve", curve);
        // The same enum is visited in two ways: without names it is read as a number, with names
        // it accepts either form. The names must stay in enumerator order, because number 2 has to
        // mean both "Jump" and Mode::Jump.
        v.Field("m_modeNumber", modeNumber);
        v.Field("m_mode", mode, {"Idle", "Run", "Jump"});
        v.Field("m_floats", floats);
        v.Field("m_names", names);
        v.Field("m_points", points);
        v.Field("m_tuning", tuning);
        v.Field("m_tunings", tunings);
        v.Field("m_prefab", prefab);
        v.Field("m_settings", settings);
    }
    // The wrong-type cases compare against these initial values, so changing one here changes what
    // those tests must expect.
    bool b = false;
    int i = 0;
    int64_t l = 0;
    float f = 0.f;
    double d = 0.0;
    std::string s;
    glm::vec2 v2{0.f};
    glm::vec3 v3{0.f};
    glm::vec4 v4{0.f};
    glm::vec4 colour{1.f};
    glm::quat q{1.f, 0.f, 0.f, 0.f};
    nlohmann::json curve;
    Mode modeNumber = Mode::Idle;
    Mode mode = Mode::Idle;
    std::vector<float> floats;
    std::vector<std::string> names;
    std::vector<glm::vec3> points;
    Tuning tuning;
    std::vector<Tuning> tunings;
    engine::ResourceRef<engine::GameObject> prefab;
    engine::ResourceRef<TuningAsset> settings;
};

// Notes its hooks in the journal.
class Noter : public engine::Component {
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Fields(engine::FieldVisitor& v) override { v.Field("m_speed", speed); }
    float speed = 1.f;
    // Not visited by Fields, so loading or copying fields leaves it alone.
    bool injected = false;

protected:
    // An object "Ball" with a Noter gives "Ball.Noter.Awake". The type part is the registered
    // name, so the type must be registered before its hooks run.
    void Note(const char* hook) { Journal().push_back(Name() + "." + engine::ComponentRegistry::NameOf(*this) + "." + hook); }
};

// These add no members; being distinct types, they can be registered under names of their own.
class EarlyNoter : public Noter {};
class LateNoter : public Noter {};

class Linker : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_target", target);
        v.Field("m_anchor", anchor);
        v.Field("m_noter", noter);
        v.Field("m_waypoints", waypoints);
        v.Field("m_count", count);
    }
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Noter> noter;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int count = 0;
};

// An engine on a manual clock and a content folder of the test's own.
class DataTest : public ::testing::Test {
protected:
    // Runs again for each test, so registering the same name repeatedly in one process has to be
    // accepted.
    DataTest() : content("zesto-data"), root(content.Path()), engine(clock) {
        engine::ComponentRegistry::Register<AllFields>("AllFields");
        engine::ComponentRegistry::Register<Noter>("Noter");
        engine::ComponentRegistry::Register<EarlyNoter>("EarlyNoter");
        engine::ComponentRegistry::Register<LateNoter>("LateNoter");
        engine::ComponentRegistry::Register<Linker>("Linker");
        engine::ComponentRegistry::RegisterAsset<TuningAsset>("TuningAsset");
        engine::ComponentRegistry::RegisterAsset<OtherAsset>("OtherAsset");
        Journal().clear();
    }
    ~DataTest() override {
        // The order table outlives a single engine, so it is emptied here to keep one test's
        // settings from the next.
        engine::ExecutionOrder::Clear();
    }

    // Writes a file below the content root.
    void Write(const std::string& relative, const std::string& text) { content.Write(relative, text); }
    // Every frame gets a step of 0.02, so Frames(50) adds up to 1.0.
    void Frames(int count) { engine.Steps(count, 0.02f); }

    // Declaration order matters: root takes its path from content, and engine is built from clock.
    // Destruction runs in reverse, so the engine goes while its clock and folder still exist.
    testsupport::TempContentRoot content;
    std::filesystem::path root;
    engine::ManualClock clock;
    engine::Engine engine;
};

}  // namespace datatest
