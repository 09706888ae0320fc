/*
 * Gives gameplay tests an engine on a hand-stepped clock, with a scene and a level manager already
 * wired to its level. The constructor sets the static state first (preferences backend, random
 * seed, registered types) and then builds the managers; the destructor clears static state again.
 * A test places objects with Make or Ground, picks a location, advances time with Frame, Frames or
 * Run, and can read Problems at the end.
 */
#pragma once

#include "engine/anim/AnimTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderTypes.h"
#include "game_data/GameDataTypes.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/StageType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gameplaytest {

// A game scene stepping a Bullet world over a manual clock, with a level manager whose level
// gives the location and whose content is the shipped one. One fixed step per frame.
class HumansScene : public ::testing::Test {
protected:
    static engine::Engine::Options BulletOptions() {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>();
        return options;
    }

    // Fields initialise in declaration order (log, clock, engine, scene), so the engine gets a
    // live clock and the scene a live engine. Reordering them would break this.
    HumansScene() : engine(clock, BulletOptions()), scene(&engine.CreateScene("game")) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::Random::InitState(11);
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::anim::RegisterAnimTypes();
        // Lasts to the end of the constructor, so the manager's fields are assigned before the
        // guard is released.
        engine::LifecycleSuspension building;
        auto* managers = scene->CreateGameObject("Managers");
        level = managers->AddComponent<Level>();
        levelManager = managers->AddComponent<LevelManager>();
        levelManager->level = level;
        levelManager->content.SetPath("Content/Conten");
    }
    // This body runs before the fields are destroyed, so the engine and scene still exist while
    // the static state is cleared.
    ~HumansScene() override {
        engine::Resources::UnloadAll();
        Managers::RemoteConfigManager::DestroyInstance();
        engine::ExecutionOrder::Clear();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // Every warning and error logged so far, one per line.
    std::string Problems() {
        std::string lines;
        for (const auto& record : log.Sink().Records()) {
            if (record.level >= engine::LogLevel::Warning) lines += record.message + "\n";
        }
        return lines;
    }

    void SetLocation(StageType type) { level->SetLevelLocationType(type); }
    void Frame() { engine.Step(kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Rounds to the nearest frame: 0.5 s gives 25 even if the float quotient lands just under it,
    // while 0.005 s gives 0.75 and so no frame.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    engine::GameObject* Make(const std::string& name, const glm::vec3& position = glm::vec3(0.f),
                             engine::Transform* parent = nullptr) {
        auto* object = scene->CreateGameObject(name, parent);
        object->GetTransform().SetPosition(position);
        return object;
    }
    // A static slab whose top is at y = 0.
    engine::GameObject* Ground(const glm::vec3& center = glm::vec3(0.f), float size = 20.f) {
        // The box is one unit high and centred half a unit below the given point, so a center.y of
        // 2 puts the top at 2.
        auto* ground = Make("Ground", center + glm::vec3(0.f, -0.5f, 0.f));
        ground->AddComponent<engine::BoxCollider>()->SetSize({size, 1.f, size});
        return ground;
    }

    static constexpr float kStep = 0.02f;

    // Declared before the engine, so capture starts before the engine is built and ends after it
    // is gone.
    engine::ScopedLogCapture log;
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
};

}  // namespace gameplaytest
