/*
 * Checks how many particles a system emits and keeps alive as time passes, mostly by feeding it
 * steps by hand so that the results don't depend on frames. Make returns a system that is set up,
 * stopped and empty; a test then calls Play to begin a cycle and Simulate to advance it.
 * EmittedCount tells what the run has produced and ParticleCount what still lives, so the two part
 * once particles age out or are cleared. Later tests let engine frames drive the system and check
 * that it follows game time and its object's active state.
 */
#include "RenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace rendertest {
namespace {

// Lets a case name just the settings it cares about; designated initialisers must keep the order
// declared here. The lifetime of 10 outlasts the steps used below, so particles die of age only
// where a case sets a shorter one.
struct Emitter {
    float duration = 1.f;
    bool loop = true;
    float rate = 0.f;
    float lifetime = 10.f;
    std::vector<ParticleBurst> bursts;
};

class Particles : public RenderScene {
protected:
    // The component begins playing with its default settings when it is added, so the real
    // settings come afterwards and the final Stop wipes that first run. Without it, a test's Play
    // would meet a system that is already emitting.
    ParticleSystem* Make(const Emitter& s, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateGameObject("Effect");
        if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* system = go->AddComponent<ParticleSystem>();
        system->SetDuration(s.duration);
        system->SetLoop(s.loop);
        system->SetRateOverTime(s.rate);
        system->SetStartLifetime(s.lifetime);
        system->SetBursts(s.bursts);
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // undo the play on enable
        return system;
    }
};

TEST_F(Particles, EmissionAndLifetimeFollowTheSimulatedTime) {
    struct Case {
        std::string what;
        Emitter setup;
        std::vector<float> steps;
        int64_t emitted;
        // Particles emitted within a step are aged by the rest of it. At rate 10 and lifetime
        // 0.25, one step of 1 s emits at 0.1 to 1.0, and just those from 0.8, 0.9 and 1.0 are
        // still young enough: 3 of 10.
        size_t alive;
        bool emitting;
    };
    // Rate 3 over steps of 0.2 s earns 0.6 of a particle a step, so the remainder must be carried:
    // rounding down each time would emit none instead of 3. A step of 2.5 s over a 1 s cycle
    // begins cycles at 0, 1 and 2, so a burst of 2 yields 6. The one-shot case runs for 1.8 s but
    // emits during its single second, hence 10.
    const std::vector<Case> cases{
        {"rate over frames", {.duration = 5, .rate = 10}, {0.1f, 0.1f, 0.1f, 0.2f}, 5, 5, true},
        {"rate carries fractions", {.duration = 5, .rate = 3}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 3, 3, true},
        {"burst at the start", {.duration = 1, .bursts = {{0.f, 3}}}, {0.1f}, 3, 3, true},
        {"every loop wrap in one long frame fires its burst", {.duration = 1, .bursts = {{0.f, 2}}}, {2.5f}, 6, 6, true},
        {"a burst at the cycle end fires once per cycle", {.duration = 1, .bursts = {{1.f, 1}}}, {0.5f, 0.5f, 0.5f, 0.5f}, 2, 2, true},
        {"a long frame ages the particles it emits", {.duration = 5, .rate = 10, .lifetime = 0.25f}, {1.f}, 10, 3, true},
        {"a one-shot cycle ends", {.duration = 1, .loop = false, .rate = 10}, {0.6f, 0.6f, 0.6f}, 10, 10, false},
        {"a one-shot's particles live out their time", {.duration = 1, .loop = false, .rate = 10, .lifetime = 0.5f},
         {1.f, 0.3f}, 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = Make(c.setup);
        system->Play();
        for (float s : c.steps) system->Simulate(s);
        EXPECT_EQ(system->EmittedCount(), c.emitted);
        EXPECT_EQ(system->ParticleCount(), c.alive);
        EXPECT_EQ(system->IsEmitting(), c.emitting);
    }
}

TEST_F(Particles, StopLetsParticlesFadeAndClearRemovesThem) {
    // Particles appear at 0.1 to 0.5 s and live 1 s. At 0.9 s the oldest is 0.8 old and all five
    // remain; at 1.5 s the youngest reaches its full second and they are gone.
    ParticleSystem* system = Make({.duration = 5, .rate = 10, .lifetime = 1});
    system->Play();
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 5u);

    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    system->Simulate(0.4f);
    EXPECT_EQ(system->ParticleCount(), 5u);
    EXPECT_EQ(system->EmittedCount(), 5);
    // Emitting and playing differ: a stopped system still counts as playing while it has particles
    // left to move.
    EXPECT_TRUE(system->IsPlaying());
    system->Simulate(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());

    // Clear keeps a playing system emitting.
    system->Play();
    system->Simulate(0.5f);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_TRUE(system->IsEmitting());
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 1u);
}

TEST_F(Particles, PlayStopAndClearReachChildrenUnlessToldNot) {
    ParticleSystem* parent = Make({.duration = 5, .rate = 10});
    ParticleSystem* child = Make({.duration = 5, .rate = 10}, &parent->GetGameObject());
    child->GetGameObject().SetActive(false);
    child->GetGameObject().SetActive(true);  // activation plays it on its own
    // Silences the child again, so that its emitting below can come from nothing but the parent's
    // Play.
    child->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);

    parent->Play();
    EXPECT_TRUE(parent->IsEmitting());
    EXPECT_TRUE(child->IsEmitting());
    parent->Simulate(0.5f);
    child->Simulate(0.5f);

    // False keeps the stop to the parent, and the child goes on emitting.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsEmitting());
    EXPECT_TRUE(child->IsEmitting());
    EXPECT_TRUE(parent->IsAlive(true));

    parent->Clear(true);
    EXPECT_EQ(parent->ParticleCount(), 0u);
    EXPECT_EQ(child->ParticleCount(), 0u);
    // Clearing took the particles but stopped nobody, so the child needs this stop before the
    // family counts as dead.
    parent->Stop(true);
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_FALSE(parent->IsAlive(true));

    // Playing again starts a new cycle; playing while emitting does not restart it.
    parent->Play(false);
    parent->Simulate(0.3f);
    parent->Play(false);
    // A restart by the second Play would put the time back to 0. The count of 3, after 5 in the
    // earlier run, shows that a new cycle counts from zero.
    EXPECT_NEAR(parent->Time(), 0.3f, 1e-5f);
    EXPECT_EQ(parent->EmittedCount(), 3);
}

TEST_F(Particles, TurningTheLoopOffEndsTheCurrentCycle) {
    ParticleSystem* system = Make({.duration = 1, .bursts = {{0.f, 1}}});
    system->Play();
    // Bursts fire at 0 and 1 s. The next step crosses 2 s, where a looping system would fire a
    // third.
    system->Simulate(1.5f);
    EXPECT_EQ(system->EmittedCount(), 2);
    system->SetLoop(false);
    system->Simulate(1.f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(system->EmittedCount(), 2);
}

TEST_F(Particles, LimitsGuardAgainstRunawayData) {
    ScopedLogCapture log;
    ParticleSystem* zero = Make({.duration = 0, .rate = 0, .bursts = {{0.f, 1}}});
    zero->Play();
    // A duration of zero is raised to 0.01 s, as otherwise the loop over cycles would not advance.
    // Cycles begin at 0, 0.01 and so on up to 0.10, which makes 11; ending at 0.105 keeps rounding
    // away from a cycle boundary.
    zero->Simulate(0.105f);  // must end: eleven cycles of the shortest length begin
    EXPECT_EQ(zero->EmittedCount(), 11);
    // A second step, so that the count of one below shows the error is logged once and not per
    // step.
    zero->Simulate(0.1f);
    EXPECT_EQ(log->Count(LogLevel::Error, "duration"), 1u);

    // A step far longer than the cycle runs a bounded number of cycles and says so.
    ParticleSystem* runaway = Make({.duration = 0.01f, .bursts = {{0.f, 1}}});
    runaway->Play();
    // This step would span a hundred million cycles. With one burst of one particle per cycle, the
    // emitted count equals the number of cycles that were run.
    runaway->Simulate(1e6f);
    EXPECT_EQ(runaway->EmittedCount(), ParticleSystem::kMaxCyclesPerStep);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "the rest is dropped"));
    // One and a half cycles more fire two bursts, so the system still works and the dropped time
    // is not made up later.
    runaway->Simulate(0.015f);
    EXPECT_EQ(runaway->EmittedCount(), ParticleSystem::kMaxCyclesPerStep + 2);

    ParticleSystem* capped = Make({.duration = 5, .bursts = {{0.f, 5000}}});
    capped->Play();
    capped->Simulate(0.1f);
    EXPECT_EQ(capped->ParticleCount(), static_cast<size_t>(capped->MaxParticles()));

    ParticleSystem* odd = Make({.duration = 5, .rate = 10});
    odd->Play();
    odd->Simulate(-1.f);
    // NaN fails every ordered comparison, so a plain check for a negative step would let it
    // through and spoil the time for good.
    odd->Simulate(std::nanf(""));
    EXPECT_EQ(odd->EmittedCount(), 0);
    EXPECT_FLOAT_EQ(odd->Time(), 0.f);
}

TEST_F(Particles, FramesRunTheSystemOnGameTimeWhileItsObjectIsActive) {
    ParticleSystem* system = Make({.duration = 5, .rate = 10});
    system->Play();
    engine.Steps(5, 0.1f);
    EXPECT_EQ(system->EmittedCount(), 5);

    // Frames still run at time scale 0, but they bring no game time, so nothing is emitted.
    Time::SetTimeScale(0.f);
    engine.Steps(5, 0.1f);
    EXPECT_EQ(system->EmittedCount(), 5);
    // The scale is set on Time itself and not on this test's engine, so it is put back before
    // anything else runs.
    Time::SetTimeScale(1.f);

    // Parking the object clears it; bringing it back plays it anew.
    system->GetGameObject().SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsEmitting());
    system->GetGameObject().SetActive(true);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_EQ(system->EmittedCount(), 0);
}

TEST_F(Particles, ParticlesLeaveAlongTheForwardAxis) {
    ParticleSystem* system = Make({.duration = 5, .bursts = {{0.f, 1}}});
    system->GetTransform().SetPosition({1, 2, 3});
    // A quarter turn about y points the object's forward axis, +z, along world +x.
    system->GetTransform().SetEulerAngles({0, 90, 0});
    system->Play();
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 1u);
    // Start speed 5 for half a second, along world +x.
    ExpectNear(system->Particles()[0].Position(), {3.5f, 2, 3}, "position");
}

}  // namespace
}  // namespace rendertest
