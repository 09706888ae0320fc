/*
 * Destroys objects from inside the hooks of objects that are updating or already dying, then
 * checks that hooks arrive once, that Refs turn null and that the scene's object count is right.
 * An Actor journals a hook first and then runs the action a test hung on it, and MakeFamily builds
 * the parent and child these actions work on. Several tests end with one more frame, which would
 * run into a pointer left behind by the destroy.
 */
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>
#include <stdexcept>

using namespace coretest;
using V = std::vector<std::string>;

namespace {

// A recorder that also runs a test's action from one of its hooks.
class Actor : public Recorder {
public:
    explicit Actor(std::string label) : Recorder(std::move(label)) {}
    // An empty function is skipped, so an Actor with no action set behaves as a plain Recorder.
    std::function<void(Actor&)> onUpdate, onDisable, onDestroy;
    int touched = 0;

    void Update() override {
        // The journal line is written before the action, since the action may destroy this object
        // or throw.
        Recorder::Update();
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy(*this);
    }
};

class DestroyInHooksTest : public EngineTest {
protected:
    // parent "P" with one child "C", each with an Actor of its name.
    void MakeFamily() {
        parent = Make("P");
        child = Make("C");
        child->GetTransform().SetParent(&parent->GetTransform());
        parentActor = parent->AddComponent<Actor>("P");
        childActor = child->AddComponent<Actor>("C");
    }
    // Compares whole lines, so the label counts too: "P.OnDestroy" does not match "C.OnDestroy".
    size_t Count(const std::string& line) const { return std::count(Journal().begin(), Journal().end(), line); }

    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    Actor* parentActor = nullptr;
    Actor* childActor = nullptr;
};

}  // namespace

// Destroying at once what is already being destroyed (from a hook of the dying tree) sends each
// hook once and frees each object once.
TEST_F(DestroyInHooksTest, DestroyingTheDyingTreeAgainFromItsHooksSendsEachHookOnce) {
    struct Case {
        const char* name;
        bool destroyChildFirst;  // else the parent
        bool fromDisable;        // else from OnDestroy
    };
    for (const Case& c : {Case{"child destroys parent in OnDestroy", true, false},
                          Case{"child destroys parent in OnDisable", true, true},
                          Case{"parent destroys itself again in OnDestroy", false, false},
                          Case{"child destroys itself in the parent's OnDisable", false, true}}) {
        SCOPED_TRACE(c.name);
        MakeFamily();
        // AddComponent has just journalled Awake and OnEnable, and the case before left its own
        // lines; without the clear, the second case would count each destroy hook twice.
        Journal().clear();
        // The raw pointers dangle after the destroy, so only these Refs can be asked whether the
        // objects are gone.
        engine::Ref<engine::GameObject> p(parent), ch(child);
        // The action destroys a tree that overlaps the one already going. In the first case the
        // child is destroyed and its OnDestroy destroys the parent, whose tree still holds the
        // dying child; in the last the parent's OnDisable destroys the child that would go with it
        // anyway.
        auto again = [this, c](Actor&) {
            if (c.destroyChildFirst) engine::Lifecycle::DestroyImmediate(*parent);
            else if (c.fromDisable) engine::Lifecycle::DestroyImmediate(*child);
            else engine::Lifecycle::DestroyImmediate(*parent);
        };
        // The action hangs on the object that is destroyed first, so it runs while that destroy is
        // still in progress.
        Actor* hooked = c.destroyChildFirst ? childActor : parentActor;
        (c.fromDisable ? hooked->onDisable : hooked->onDestroy) = again;
        engine::Lifecycle::DestroyImmediate(c.destroyChildFirst ? *child : *parent);
        EXPECT_FALSE(p);
        EXPECT_FALSE(ch);
        for (const char* line : {"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}) {
            EXPECT_EQ(Count(line), 1u) << line;
        }
        // Zero in the child-first cases too, where the parent goes only because the child's hook
        // destroyed it.
        EXPECT_EQ(scene.ObjectCount(), 0u);
        Frame();
    }
}

TEST_F(DestroyInHooksTest, AHookThatDestroysItsObjectAndThenThrowsIsLoggedByName) {
    engine::ScopedLogCapture log;
    MakeFamily();
    // One plain frame gets Start and a first Update over before the action is set.
    Frame();
    parentActor->onUpdate = [](Actor& self) {
        engine::Lifecycle::DestroyImmediate(self.GetGameObject());
        ++self.touched;  // its memory is still there until the hook has returned
        throw std::runtime_error("after the destroy");
    };
    Frame();
    // The message is made after the object has been destroyed, so it shows '?' where a live object
    // would show its name.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Update on '?': after the destroy"), 1u);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    Frame();
}

TEST_F(DestroyInHooksTest, ObjectsAndComponentsAHookPutsOnTheDyingTreeGoWithIt) {
    MakeFamily();
    // Filled in by the hook while DestroyImmediate runs, and read after it has returned, when raw
    // pointers to the late arrivals would be of no use.
    engine::Ref<engine::GameObject> late;
    engine::Ref<Recorder> lateComponent;
    childActor->onDestroy = [&](Actor& self) {
        // The dying child's transform is passed as the parent, which hangs the new object on the
        // tree while that tree is being taken down.
        engine::GameObject* added = self.GetGameObject().GetScene()->CreateGameObject("Late", &self.GetTransform());
        added->AddComponent<Recorder>("Late");
        late = engine::Ref<engine::GameObject>(added);
        lateComponent = engine::Ref<Recorder>(self.GetGameObject().AddComponent<Recorder>("OnDying"));
    };
    engine::Lifecycle::DestroyImmediate(*parent);
    EXPECT_FALSE(late);
    EXPECT_FALSE(lateComponent);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(Count("Late.OnDestroy"), 1u) << "the late child gets its hooks like the others";
    EXPECT_EQ(Count("OnDying.Awake"), 0u) << "a component put on a dying object never wakes";
    Frame();
}

TEST_F(DestroyInHooksTest, AnObjectMovedOutOfTheDyingTreeLeavesNoPointerInItsNewParent) {
    MakeFamily();
    auto* keeper = Make("Keeper");
    childActor->onDestroy = [&](Actor& self) { self.GetTransform().SetParent(&keeper->GetTransform()); };
    engine::Lifecycle::DestroyImmediate(*parent);
    // Moving to a living parent does not save the child: it is still freed, and Keeper must not go
    // on listing it.
    EXPECT_EQ(keeper->GetTransform().ChildCount(), 0u);
    // Only Keeper is left.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    Frame();
}

TEST_F(DestroyInHooksTest, DeferredDestroyOfAParentFromAChildsUpdate) {
    MakeFamily();
    Frame();
    engine::Ref<engine::GameObject> p(parent);
    // Destroy only files a request, unlike DestroyImmediate, so both objects finish this frame's
    // hooks first.
    childActor->onUpdate = [this](Actor&) { engine::Lifecycle::Destroy(*parent); };
    Journal().clear();
    Frame();
    EXPECT_FALSE(p);
    EXPECT_EQ(Count("C.OnDestroy"), 1u);
    EXPECT_EQ(Count("P.OnDestroy"), 1u);
    EXPECT_EQ(Count("P.LateUpdate"), 1u) << "the destroy takes effect at the end of the frame";
}

TEST_F(DestroyInHooksTest, TheTransformCannotBeDestroyedAtOnce) {
    engine::ScopedLogCapture log;
    auto* go = Make("a");
    // The call is refused with a logged error, and the lines below use the transform to show that
    // it still works.
    engine::Lifecycle::DestroyImmediate(go->GetTransform());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "transform of 'a'"));
    go->GetTransform().SetLocalPosition({1, 2, 3});
    // The object has no parent, so its world position equals the local one just set.
    EXPECT_EQ(go->GetTransform().Position().y, 2.f);
}
