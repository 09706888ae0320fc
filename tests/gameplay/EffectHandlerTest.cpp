/*
 * Checks an effect that drives several particle systems and a trail as one, through looping play,
 * one-shot play, stop and clear. The fixture builds the effect by hand with short, known timings,
 * and the tests run frames to see what is still emitting or visible. Looping play also controls
 * the trail, while one-shot play leaves it alone and can end the object by itself after a given
 * time. What that end means depends on the scene: with a pool the object is parked, without one it
 * is destroyed.
 */
#include "GameplayFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"

#include <string>

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::TrailRenderer;

// An effect as its template is built: the handler on the root with two particle systems (one a
// child of the other, so "children included" matters) and a trail. Particles live 1 s and are
// emitted at 50 a second over 2 s cycles.
class EffectHandlerTest : public gameplaytest::GameplayScene {
protected:
    EffectHandlerTest() {
        engine::LifecycleSuspension building;
        GameObject* root = scene->CreateGameObject("Spark");
        // The pool test later looks up the parked object under this name.
        root->AddComponent<PoolObject>()->SetName("spark");
        GameObject* outerObject = scene->CreateGameObject("Outer", &root->GetTransform());
        GameObject* innerObject = scene->CreateGameObject("Inner", &outerObject->GetTransform());
        GameObject* trailObject = scene->CreateGameObject("Trail", &root->GetTransform());
        outer = outerObject->AddComponent<ParticleSystem>();
        inner = innerObject->AddComponent<ParticleSystem>();
        for (ParticleSystem* system : {outer, inner}) {
            system->SetLoop(false);
            system->SetDuration(2.f);
            system->SetRateOverTime(50.f);
            system->SetStartLifetime(1.f);
        }
        trail = trailObject->AddComponent<TrailRenderer>();
        trail->SetTime(5.f);
        // Far below the 0.1 that Move shifts the effect per frame, so every such step is long
        // enough for a new trail point.
        trail->SetMinVertexDistance(0.01f);
        // Starts switched off, so a test can tell whether a call turned the trail on.
        trail->SetEnabled(false);
        effect = root->AddComponent<EffectHandler>();
        // Has to come after the systems and the trail exist, since it collects them from the
        // object's children.
        effect->FillParticleSystemsAndTrailsRendererDEBUG();
    }
    ~EffectHandlerTest() override { engine::Time::SetTimeScale(1.f); }

    // Frames while the effect moves, so its trail gathers points.
    void Move(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame; a plain cast could lose one when the
        // division comes out just below a whole number.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            effect->GetTransform().Translate({0.1f, 0, 0});
            Frame();
        }
    }
    size_t Particles() const { return outer->ParticleCount() + inner->ParticleCount(); }

    ParticleSystem* outer = nullptr;
    ParticleSystem* inner = nullptr;
    TrailRenderer* trail = nullptr;
    EffectHandler* effect = nullptr;
};

// The order counts as well: the parent system comes before its child.
TEST_F(EffectHandlerTest, FillListsEveryParticleSystemAndTrailOfTheObject) {
    ASSERT_EQ(effect->ParticleSystems().size(), 2u);
    EXPECT_EQ(effect->ParticleSystems()[0].Get(), outer);
    EXPECT_EQ(effect->ParticleSystems()[1].Get(), inner);
    ASSERT_EQ(effect->TrailsRenderer().size(), 1u);
    EXPECT_EQ(effect->TrailsRenderer()[0].Get(), trail);
}

TEST_F(EffectHandlerTest, LoopingEffectPlaysEverySystemLoopedAndTurnsTheTrailOn) {
    effect->PlayLoopingEffect(true);
    EXPECT_TRUE(outer->Loop());
    EXPECT_TRUE(inner->Loop());
    EXPECT_TRUE(trail->Enabled());

    Move(3.f);  // past the first cycle: a looped system keeps emitting

    EXPECT_TRUE(outer->IsEmitting());
    EXPECT_TRUE(inner->IsEmitting());
    EXPECT_GT(Particles(), 0u);
    EXPECT_GT(trail->PositionCount(), 10u);

    effect->PlayLoopingEffect(false);
    EXPECT_FALSE(outer->Loop());
    // Without looping, the 2 s cycle ends within these 2.5 s and emission must stop by itself.
    Move(2.5f);
    EXPECT_FALSE(outer->IsEmitting());
}

TEST_F(EffectHandlerTest, ClearRightAfterPlayingLeavesNothingVisible) {
    effect->PlayLoopingEffect(true);
    Move(0.5f);
    ASSERT_GT(Particles(), 0u);
    ASSERT_GT(trail->PositionCount(), 0u);

    effect->Clear();

    EXPECT_EQ(Particles(), 0u);
    EXPECT_EQ(trail->PositionCount(), 0u);
    EXPECT_FALSE(trail->Enabled());
    // A further second of movement shows that Clear also ended the emission and the trail, instead
    // of just removing what was there.
    Move(1.f);
    EXPECT_EQ(Particles(), 0u);
    EXPECT_EQ(trail->PositionCount(), 0u);
}

TEST_F(EffectHandlerTest, StopLetsTheEmittedParticlesFadeOut) {
    effect->PlayLoopingEffect(true);
    Move(0.5f);
    // An upper bound for later: once emission has stopped, the number of particles can only fall.
    const size_t emitted = Particles();
    ASSERT_GT(emitted, 0u);

    effect->StopEffect();
    EXPECT_FALSE(outer->IsEmitting());
    EXPECT_FALSE(inner->IsEmitting());
    EXPECT_FALSE(trail->Enabled());
    // Only 0.1 s of the particles' 1 s life has gone, so the most recent ones must still be there.
    Move(0.1f);
    EXPECT_GT(Particles(), 0u);
    EXPECT_LE(Particles(), emitted);

    Move(1.f);  // their 1 s life is over
    EXPECT_EQ(Particles(), 0u);
}

TEST_F(EffectHandlerTest, OneShotEffectLeavesTrailsAndLoopFlagsAlone) {
    // One system loops and the other does not, so if PlayEffect wrote the flag either way, one of
    // the two Loop checks would fail.
    outer->SetLoop(true);
    effect->PlayEffect(0.f);
    EXPECT_TRUE(outer->IsEmitting());
    EXPECT_TRUE(inner->IsEmitting());
    EXPECT_TRUE(outer->Loop());
    EXPECT_FALSE(inner->Loop());
    EXPECT_FALSE(trail->Enabled());
}

TEST_F(EffectHandlerTest, OneShotEffectGoesBackToItsPoolAfterItsDestroyTime) {
    auto* pool = scene->CreateGameObject("Pool")->AddComponent<PoolManager>();
    GameObject& object = effect->GetGameObject();

    // A time of 0 means no timed return. The 5 s run outlasts the 2 s cycle and the 1 s particle
    // life, so even a finished effect stays active.
    effect->PlayEffect(0.f);  // stays out until its user pushes it
    Run(5.f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(pool->Parked("spark").empty());

    effect->PlayEffect(1.5f);
    // The two runs surround the 1.5 s: still active at 1.4 s, parked at 1.6 s.
    Run(1.4f);
    EXPECT_TRUE(object.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(pool->Parked("spark"), std::vector<GameObject*>{&object});
    EXPECT_EQ(Particles(), 0u);  // a parked effect shows nothing
}

TEST_F(EffectHandlerTest, OneShotEffectWithoutAPoolIsDestroyedAtItsTime) {
    engine::ScopedLogCapture log;
    // A Ref can still be asked whether its object lives after the object is destroyed, where a
    // plain pointer would dangle.
    engine::Ref<GameObject> object(&effect->GetGameObject());

    effect->PlayEffect(1.f);
    // The missing pool is reported during PlayEffect itself, before any frame runs, and the effect
    // still plays out its time.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no PoolManager"));
    // Still alive at 0.9 s and gone at 1.1 s, so the end falls at the requested 1 s.
    Run(0.9f);
    EXPECT_TRUE(object.IsAlive());
    Run(0.2f);
    EXPECT_FALSE(object.IsAlive());
}

}  // namespace
