/*
 * Builds small physics scenes for tests and records the contacts they produce. A test makes named
 * objects with the shape helpers, adds a ContactLog where it wants to observe, advances the engine
 * and compares the logged lines. The log identifies objects by name alone, so names must differ to
 * be told apart. GoogleTest constructs a new fixture per test, so each starts with its own engine
 * and Bullet world.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physicstest {

// Notes every contact callback its object receives, as "Enter:Other" / "Exit:Other" lines.
class ContactLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { lines.push_back("TriggerEnter:" + other.GetGameObject().Name()); }
    void OnTriggerExit(engine::Collider& other) override { lines.push_back("TriggerExit:" + other.GetGameObject().Name()); }
    void OnCollisionEnter(engine::Collision& c) override {
        lines.push_back("CollisionEnter:" + c.collider->GetGameObject().Name());
        // Stored by value, since the reference is the caller's; tests read it after the step has
        // returned.
        enters.push_back(c);
    }
    void OnCollisionExit(engine::Collision& c) override { lines.push_back("CollisionExit:" + c.collider->GetGameObject().Name()); }

    std::vector<std::string> lines;
    std::vector<engine::Collision> enters;
};

// An engine stepping a Bullet world at the usual fixed step, one fixed step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    static engine::Engine::Options BulletOptions() {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>();
        return options;
    }
    PhysicsTest() : engine(clock, BulletOptions()), scene(engine.CreateScene("physics")) {}

    engine::GameObject* Make(const std::string& name, const glm::vec3& position = glm::vec3(0.f),
                             engine::Transform* parent = nullptr) {
        auto* object = scene.CreateGameObject(name, parent);
        // Set after parenting and in world space: a child at y 1.5 under a parent at y 2 sits 0.5
        // below it.
        object->GetTransform().SetPosition(position);
        return object;
    }
    engine::GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        auto* object = Make(name, position);
        // No Rigidbody is added, so the box stays static unless the test adds one.
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    engine::GameObject* Ball(const std::string& name, const glm::vec3& position, float radius, bool kinematic) {
        auto* object = Make(name, position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        return object;
    }
    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(engine::Time::FixedDeltaTime());
    }

    // Declaration order matters: engine is constructed from clock, and scene refers into engine.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene& scene;
};

}  // namespace physicstest
