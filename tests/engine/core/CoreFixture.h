/*
 * Shared test support that records component hooks as text in the order they arrive, so a test can
 * compare whole call sequences. Recorders append to one process-wide journal, EngineTest empties
 * it before each test and moves time by hand one frame at a time, and Only filters the journal
 * down to one hook.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {

// Every hook a component receives, as "Name.Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "R") : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string label_;

private:
    void Note(const char* hook) { Journal().push_back(label_ + "." + hook); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(clock), scene(engine.CreateScene("test")) { Journal().clear(); }
    ~EngineTest() override { engine::ExecutionOrder::Clear(); }

    engine::GameObject* Make(const std::string& name) { return scene.CreateGameObject(name); }
    void Frame(float dt = 0.01f) { engine.Step(dt); }

    // Declaration order is construction order: engine is built from clock and scene comes from
    // engine, so clock has to stay first and scene last.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene& scene;
};

inline std::vector<std::string> Only(const std::string& hook) {
    std::vector<std::string> out;
    // The dot keeps a hook from matching the tail of a longer one: "Update" picks "A.Update" but
    // not "A.LateUpdate".
    const std::string suffix = "." + hook;
    for (auto& line : Journal()) {
        // The size check comes first because the subtraction would wrap around for a line shorter
        // than the suffix.
        if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(line);
    }
    return out;
}

}  // namespace coretest
