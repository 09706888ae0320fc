/*
 * Fixture for gameplay tests that play real templates over Bullet physics. Building it creates the
 * clock, the engine and one scene, then registers the UI, render, physics and gameplay types, so a
 * test body can instantiate templates at once. Tests fill that scene through the helpers, which
 * return the component to drive.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <gtest/gtest.h>

#include <memory>

namespace shottest {

// A game scene over the Bullet world with the shipped physics settings, a level manager that
// knows its level, and the shipped templates at hand.
class BallScene : public ::testing::Test {
protected:
    BallScene() {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameplayTypes();
    }

    // Static because the initializer of engine below calls it, before the constructor body has run
    // and registered any type.
    static engine::Engine::Options BulletWorld() {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(engine::physics::PhysicsSettings::Load());
        return options;
    }

    LevelManager* AddLevelManager(int stagesCount) {
        auto* object = scene.CreateGameObject("LevelManager");
        auto* level = object->AddComponent<Level>();
        auto* manager = object->AddComponent<LevelManager>();
        manager->level = level;
        manager->SetCurrentStagesCount(stagesCount);
        return manager;
    }

    // Gives null when the template yields no object, so check the result before use.
    Stage* AddStage(const char* templatePath, glm::vec3 position) {
        engine::GameObject* object = engine::Instantiate(templatePath);
        if (!object) return nullptr;
        object->GetTransform().SetPosition(position);
        return object->GetComponent<Stage>();
    }

    // Order matters: engine is built from clock and scene from engine, and destruction runs in
    // reverse.
    engine::ManualClock clock;
    engine::Engine engine{clock, BulletWorld()};
    engine::Scene& scene = engine.CreateScene("game");
};

}  // namespace shottest
