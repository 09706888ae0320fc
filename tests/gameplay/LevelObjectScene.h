#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderTypes.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/PoolManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace levelobjecttest {

// A game scene over the Bullet world and a manual clock, with the object pool the effects come
// from. One frame is one fixed step.
class LevelObjectScene : public ::testing::Test {
protected:
    LevelObjectScene() {
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameplayTypes();
        pool = scene.CreateGameObject("Pool")->AddComponent<PoolManager>();
    }
    ~LevelObjectScene() override { engine::Resources::UnloadAll(); }

    static engine::Engine::Options BulletWorld() {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(engine::physics::PhysicsSettings::Load());
        return options;
    }

    void Frame() { engine.Step(kStep); }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) Frame();
    }

    engine::GameObject* Make(const std::string& name, const glm::vec3& position = glm::vec3(0.f),
                             engine::Transform* parent = nullptr) {
        engine::GameObject* object = scene.CreateGameObject(name, parent);
        object->GetTransform().SetPosition(position);
        return object;
    }

    // The game's ball as level objects see it: tagged "ball", with the ball and flight components,
    // on a free body without gravity so a test sets its velocity.
    struct TestBall {
        engine::GameObject* object = nullptr;
        engine::Rigidbody* body = nullptr;
        engine::SphereCollider* collider = nullptr;
        BallPhysics* physics = nullptr;
    };
    TestBall MakeBall(const glm::vec3& position, bool tagged = true, bool withPhysics = true, bool withBall = true) {
        TestBall ball;
        engine::LifecycleSuspension building;
        ball.object = Make("Ball", position);
        if (tagged) ball.object->SetTag("ball");
        ball.body = ball.object->AddComponent<engine::Rigidbody>();
        ball.body->SetUseGravity(false);
        ball.collider = ball.object->AddComponent<engine::SphereCollider>();
        ball.collider->SetRadius(0.22f);
        if (withPhysics) {
            ball.physics = ball.object->AddComponent<BallPhysics>();
            ball.physics->mainRigidbody = ball.body;
        }
        if (withBall) ball.object->AddComponent<Ball>();
        return ball;
    }

    // A contact as the receiver sees it: `other` touched `own` at `point` with that relative velocity.
    static engine::Collision Contact(engine::Collider* other, engine::Collider* own, const glm::vec3& point,
                                     const glm::vec3& relativeVelocity = glm::vec3(0.f)) {
        engine::Collision collision;
        collision.collider = other;
        collision.thisCollider = own;
        collision.rigidbody = other ? other->AttachedRigidbody() : nullptr;
        collision.relativeVelocity = relativeVelocity;
        engine::ContactPoint contact;
        contact.point = point;
        contact.thisCollider = own;
        contact.otherCollider = other;
        collision.contacts.push_back(contact);
        return collision;
    }

    // Effects out of the pool now, under `parent` (children included).
    static std::vector<EffectHandler*> EffectsUnder(const engine::GameObject& parent) {
        return parent.GetComponentsInChildren<EffectHandler>();
    }

    static constexpr float kStep = 0.02f;

    engine::ManualClock clock;
    engine::Engine engine{clock, BulletWorld()};
    engine::Scene& scene = engine.CreateScene("game");
    PoolManager* pool = nullptr;
};

}  // namespace levelobjecttest
