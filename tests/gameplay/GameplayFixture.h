#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "gameplay/GameplayTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gameplaytest {

// An empty game scene over a manual clock; frames are stepped by hand.
class GameplayScene : public ::testing::Test {
protected:
    GameplayScene() : engine(clock), scene(&engine.CreateScene("game")) {
        RegisterGameplayTypes();  // instantiating a template copies registered components
    }
    ~GameplayScene() override { engine::ExecutionOrder::Clear(); }

    void Frame(float dt = kFrame) { engine.Step(dt); }
    // Steps whole frames until `seconds` of real time have passed.
    void Run(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    static constexpr float kFrame = 0.02f;

    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
};

}  // namespace gameplaytest
