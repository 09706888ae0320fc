#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace animtest {

using namespace engine;
using namespace engine::anim;

// Takes the handlers it is told to (all when `handles` is empty) and writes them down as
// "handler" or "handler(argument)".
class EventRecorder : public Component {
public:
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override {
        if (!handles.empty() && !handles.count(handler)) return false;
        calls.push_back(argument.empty() ? handler : handler + "(" + argument + ")");
        if (onEvent) onEvent(handler);
        return true;
    }
    std::set<std::string> handles;
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;
};

class AnimScene : public ::testing::Test {
protected:
    void TearDown() override { AnimatorController::ClearCache(); }

    // An object with a recorder and an animator running the controller given as JSON fields.
    Animator* Make(const std::string& controllerJson, const std::string& name = "Hero") {
        GameObject* go = scene.CreateGameObject(name);
        recorder = go->AddComponent<EventRecorder>();
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(controllerJson), name + ".controller"));
        return animator;
    }
    std::string State(const Animator& a, int layer = 0) const { return a.GetCurrentAnimatorStateInfo(layer).name; }

    ManualClock clock;
    Engine engine{clock};
    Scene& scene = engine.CreateScene("anim");
    EventRecorder* recorder = nullptr;
};

}  // namespace animtest
