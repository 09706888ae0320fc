/*
 * Pins down when component hooks run and in what order, by building objects in the fixture's
 * scene, stepping frames and comparing the journal or a component's own record. A component added
 * to an active object gets Awake and OnEnable at once, while Start waits for the next frame and
 * comes before the first Update. The later tests cover fixed steps under scaled time, application
 * pause, and hooks that throw, create components or switch their owner off.
 */
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <stdexcept>

using namespace coretest;
using engine::LifecycleSuspension;
using V = std::vector<std::string>;

namespace {

// Execution order is set by name, so components that need different orders need types of their
// own.
class Early : public Recorder {
public:
    Early() : Recorder("Early") {}
};
class Late : public Recorder {
public:
    Late() : Recorder("Late") {}
};

class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class Spawner : public engine::Component {
public:
    // Runs in the middle of a frame, so the new component turns up when that frame's starts are
    // already under way.
    void Start() override {
        auto* child = GetGameObject().GetScene()->CreateGameObject("spawned");
        child->AddComponent<Recorder>("Spawned");
    }
};

}  // namespace

TEST_F(EngineTest, AwakesOfABuiltSceneRunByExecutionOrderBeforeAnyStart) {
    engine::ExecutionOrder::Set("Early", -100);
    engine::ExecutionOrder::Set("Late", 50);
    {
        // Holds hooks back while it lives. The end of the block lets the Awakes run, which is why
        // they are checked with no frame in between, while Start still has to wait for one.
        LifecycleSuspension building;
        // Created in the order Late, Plain, Early, the reverse of what is expected, so creation
        // order alone could not pass. Plain has no order set and counts as 0, between -100 and 50.
        Make("a")->AddComponent<Late>();
        Make("b")->AddComponent<Recorder>("Plain");
        Make("c")->AddComponent<Early>();
        EXPECT_TRUE(Journal().empty()) << "no hook may run while the scene is being built";
    }
    EXPECT_EQ(Only("Awake"), (V{"Early.Awake", "Plain.Awake", "Late.Awake"}));
    EXPECT_TRUE(Only("Start").empty());
    Frame();
    EXPECT_EQ(Only("Start"), (V{"Early.Start", "Plain.Start", "Late.Start"}));
    EXPECT_EQ(Only("Update"), (V{"Early.Update", "Plain.Update", "Late.Update"}));
}

TEST_F(EngineTest, RuntimeComponentAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto* go = Make("a");
    go->AddComponent<Recorder>("A");
    EXPECT_EQ(Journal(), (V{"A.Awake", "A.OnEnable"}));
    Frame();
    // No FixedUpdate appears because the frame of 0.01 is shorter than the fixed step of 0.02.
    EXPECT_EQ(Journal(), (V{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectAwakesOnlyWhenActivated) {
    auto* parent = Make("parent");
    parent->SetActive(false);
    auto* child = Make("child");
    // The parent is set before the component is added; the other way round, the child would still
    // be active by itself and the component would awake at once.
    child->GetTransform().SetParent(&parent->GetTransform());
    child->AddComponent<Recorder>("C");
    Frame();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Activation reaches down the tree and runs the held-back hooks inside the call, without a
    // frame.
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (V{"C.Awake", "C.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "C.OnDisable");
}

TEST_F(EngineTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = Make("a")->AddComponent<Recorder>("A");
    // Awake and OnEnable have already run, but Start has not, so it stays due until the component
    // is enabled again.
    r->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Only("Start").empty());
    EXPECT_TRUE(Only("Update").empty());
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Only("Start"), (V{"A.Start"}));
    EXPECT_EQ(Only("Update"), (V{"A.Update"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameAndClearsRefs) {
    auto* go = Make("a");
    go->AddComponent<Recorder>("A");
    engine::Ref<engine::GameObject> ref(go);
    Frame();
    engine::Lifecycle::Destroy(*go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Journal().clear();
    Frame();
    EXPECT_FALSE(ref);
    // The next line steps back two places from the end, which is undefined on a shorter journal,
    // so the test has to stop here if the size is wrong.
    ASSERT_GE(Journal().size(), 2u);
    // The two hooks are the last entries of the frame, after its updates.
    EXPECT_EQ(V(Journal().end() - 2, Journal().end()), (V{"A.OnDisable", "A.OnDestroy"}));
    Journal().clear();
    Frame();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(EngineTest, DestroyImmediateTakesChildrenAndComponentRefs) {
    auto* parent = Make("p");
    auto* child = Make("c");
    child->GetTransform().SetParent(&parent->GetTransform());
    engine::Ref<Recorder> rec(child->AddComponent<Recorder>("C"));
    engine::Lifecycle::DestroyImmediate(*parent);
    EXPECT_FALSE(rec);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    Frame();  // nothing dangling is touched
}

TEST_F(EngineTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    engine::ScopedLogCapture log;
    Make("bad")->AddComponent<Thrower>();
    Make("good")->AddComponent<Recorder>("G");
    // Two frames show that a component that throws is neither switched off nor dropped: its Update
    // runs and is logged again in the second.
    Frame();
    Frame();
    EXPECT_EQ(Only("Update").size(), 2u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Update on 'bad': boom"), 2u);
}

TEST_F(EngineTest, ComponentsCreatedInStartStartInTheSameFrame) {
    Make("s")->AddComponent<Spawner>();
    Frame();
    // Spawner is no Recorder, so its own Start leaves no line in the journal.
    EXPECT_EQ(Only("Start"), (V{"Spawned.Start"}));
    EXPECT_EQ(Only("Update"), (V{"Spawned.Update"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    Make("a")->AddComponent<Recorder>("A");
    // A frame of zero length gets Start done without adding to the time that fixed steps are taken
    // from.
    Frame(0.0f);  // start
    Journal().clear();
    Frame(0.05f);  // 2 fixed steps of 0.02, 0.01 carried
    EXPECT_EQ(Only("FixedUpdate").size(), 2u);
    Frame(0.01f);  // carried 0.01 + 0.01 = one more
    EXPECT_EQ(Only("FixedUpdate").size(), 3u);
    engine::Time::SetTimeScale(0.f);
    Frame(0.1f);
    EXPECT_EQ(Only("FixedUpdate").size(), 3u) << "no fixed steps while time is stopped";
    // The scaled delta is zero while the unscaled one still shows the 0.1 that was stepped.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(EngineTest, FixedStepsAddUpToTheScaledTimeThatPassed) {
    struct Summer : engine::Component {
        double fixed = 0.0;
        void FixedUpdate() override { fixed += engine::Time::DeltaTime(); }
    };
    auto* s = Make("a")->AddComponent<Summer>();
    Frame(0.f);
    // A hundred frames of 0.01 make 1 second unscaled, which is 1, 0.5 and 2 seconds scaled: about
    // 50, 25 and 100 fixed steps of 0.02.
    for (float scale : {1.f, 0.5f, 2.f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        s->fixed = 0.0;
        const double before = engine::Time::TimeSinceLevelStart();
        for (int i = 0; i < 100; ++i) Frame(0.01f);
        const double passed = engine::Time::TimeSinceLevelStart() - before;
        // Time short of a full step is carried over, so the sum may differ by up to one step of
        // 0.02; the extra 0.001 is for rounding.
        EXPECT_NEAR(s->fixed, passed, 0.021) << "fixed motion keeps pace with scaled time";
        // The scale changes how many fixed steps run, not how long each one is.
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    }
}

TEST_F(EngineTest, ApplicationPauseReachesActiveComponents) {
    struct Pausable : engine::Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = Make("a")->AddComponent<Pausable>();
    auto* off = Make("b")->AddComponent<Pausable>();
    off->GetGameObject().SetActive(false);
    // No frame runs in this test, so neither component has started and no start-up resume mixes
    // with the real pause and resume.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off->seen.empty());
}

// Each component hears the application resumed once, as it starts: after its Awake and OnEnable,
// before its Start, whether it starts with the first frame, later when its object is switched on,
// or when it is made in the middle of a run. Real pauses and resumes come on top.
TEST_F(EngineTest, EachComponentHearsOneResumeAsItStarts) {
    struct Pausable : engine::Component {
        std::vector<std::string> seen;
        void Awake() override { seen.push_back("Awake"); }
        void OnEnable() override { seen.push_back("OnEnable"); }
        void Start() override { seen.push_back("Start"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    };
    const std::vector<std::string> starting{"Awake", "OnEnable", "resume", "Start"};
    auto* first = Make("first")->AddComponent<Pausable>();
    engine::GameObject* switchedOff = Make("later");
    switchedOff->SetActive(false);
    // The object is inactive, so not even Awake runs yet.
    auto* later = switchedOff->AddComponent<Pausable>();
    Frame();
    EXPECT_EQ(first->seen, starting);
    EXPECT_TRUE(later->seen.empty());
    Frame();
    EXPECT_EQ(first->seen, starting) << "once only";

    // Both components awake between frames here, one through activation and one through creation,
    // and both get resume and Start with the next frame.
    later->GetGameObject().SetActive(true);
    auto* made = Make("made")->AddComponent<Pausable>();
    Frame();
    EXPECT_EQ(later->seen, starting);
    EXPECT_EQ(made->seen, starting);

    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    // A further frame would bring out a second start-up resume if the real one had set it off
    // again.
    Frame();
    for (Pausable* p : {first, later, made}) {
        std::vector<std::string> expected = starting;
        expected.insert(expected.end(), {"pause", "resume"});
        EXPECT_EQ(p->seen, expected) << p->Name();
    }
}

// A component switched off by its own start-up resume starts when it is switched on again, and
// hears no second start-up resume then.
TEST_F(EngineTest, AComponentSwitchedOffByItsStartUpResumeStartsLaterWithoutASecond) {
    struct Shy : engine::Component {
        std::vector<std::string> seen;
        void Start() override { seen.push_back("Start"); }
        void OnApplicationPause(bool p) override {
            seen.push_back(p ? "pause" : "resume");
            // Switches itself off between the resume and Start, so Start is skipped in that frame
            // and stays due.
            if (!p) SetEnabled(false);
        }
    };
    auto* shy = Make("shy")->AddComponent<Shy>();
    Frame();
    EXPECT_EQ(shy->seen, (std::vector<std::string>{"resume"}));
    shy->SetEnabled(true);
    Frame();
    EXPECT_EQ(shy->seen, (std::vector<std::string>{"resume", "Start"}));
}

namespace {

// Each Start puts another of its kind on the object: a chain that never ends by itself.
class Breeder : public engine::Component {
public:
    // The object is active, so the new component is due to start in the same frame and adds the
    // next one; without a cap the frame would never end.
    void Start() override { GetGameObject().AddComponent<Breeder>(); }
};

}  // namespace

TEST_F(EngineTest, AHookChainPastItsCapIsLoggedAndGoesOnNextTime) {
    engine::ScopedLogCapture log;
    {
        Make("starts")->AddComponent<Breeder>();
        Frame();
        EXPECT_GE(log->Count(engine::LogLevel::Error, "Start: components kept adding components"), 1u);
        // Each Start adds one component, so a higher count after the second frame shows that the
        // chain went on from where the cap cut it.
        const size_t afterOne = engine::Lifecycle::LiveComponentCount();
        Frame();
        EXPECT_GT(engine::Lifecycle::LiveComponentCount(), afterOne) << "the rest start next frame";
    }
}
