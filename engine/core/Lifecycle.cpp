/*
 * Drives components from Awake to OnDestroy. A new component is queued by OnComponentAdded and
 * woken by Flush, gets its Start in RunStarts, and is then reached by the update broadcasts.
 * Destroy only marks and queues; ProcessPendingDestroys later passes the queue to
 * DestroyImmediate, which runs the last hooks and buries the memory until the outermost hook has
 * returned. Hooks may add, disable or destroy anything, so the loops hold Refs, read them again
 * after a hook, and set a state flag before calling the hook it belongs to.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// Each of these rounds ends when a hook stops making more work of the same kind (a destructor
// destroying more, an Awake adding components, a Start adding components, a hook putting new
// children on a dying object, a destroy queueing destroys). A chain that keeps going past its
// cap is a fault in game code: the rest waits for the next frame (or is dropped) with an error.
constexpr int kMaxAwakeRounds = 64;
constexpr int kMaxStartRounds = 8;
constexpr int kMaxDestroyTreeRounds = 16;
// Counted for each object, while kMaxDestroyTreeRounds counts walks over the whole dying tree.
constexpr int kMaxTearDownPasses = 8;
constexpr int kMaxPendingDestroyRounds = 8;


// Looked up at each call, so it follows the current engine and gives the detached state while none
// runs.
LifecycleState& S() { return EngineState::Current().lifecycle; }



// Visits a parent before its children. The child list is copied after fn has run on the parent, so
// changes to the list during the walk do not disturb the loop.
void ForEachInHierarchy(GameObject& root, const std::function<void(GameObject&)>& fn) {
    fn(root);
    auto children = root.GetTransform().Children();
    for (auto* child : children) ForEachInHierarchy(child->GetGameObject(), fn);
}

// Keeps the hook depth above zero for a whole destroy. Without it, the end of a single OnDisable
// could already free the object being taken apart.
struct HookScope {
    HookScope() { Lifecycle::EnterHook(); }
    ~HookScope() { Lifecycle::LeaveHook(); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

}  // namespace

void Lifecycle::ReportException(Component& component, const char* hook, const char* what) {
    // TearDown marks a component before its last hooks, so an exception from OnDestroy is logged
    // with "?" as the object name.
    const std::string objectName = component.IsDestroyRequested() ? std::string("?") : component.Name();
    Log::Error("Exception in {}.{} on '{}': {}", component.TypeName(), hook, objectName, what);
}

void Lifecycle::ReleaseDead() {
    auto& destroys = S().destroys;
    destroys.ReleaseDead();
    // Read back from the queue instead of simply cleared, so that anything still held there is
    // tried again when the next outermost hook leaves.
    deadWaiting_ = destroys.HasDead();
}

void Lifecycle::OnComponentAdded(Component& component) {
    auto& s = S();
    // A component put on an object that is going away goes with it and never wakes.
    if (component.GetGameObject().IsDestroyRequested()) component.MarkDestroyRequested();
    // Order and sequence number are set before the component enters the live list. The order is
    // read at this moment, so set it before adding components of that type.
    component.executionOrder_ = ExecutionOrder::Get(component.TypeName());
    component.sequence_ = ++s.nextSequence;
    s.components.Add(component);
    component.awaitingAwake_ = true;
    s.awaitingAwake.push_back(&component);
    // Without a suspension the component wakes inside this call, and its Awake may already have
    // destroyed it on return.
    if (s.suspended == 0) Flush();
}

void Lifecycle::Flush() {
    auto& s = S();
    for (int round = 0; !s.awaitingAwake.empty(); ++round) {
        if (round == kMaxAwakeRounds) {
            Log::Error("Awake: components kept adding components after {} rounds; the rest wake at the next change",
                       kMaxAwakeRounds);
            break;
        }
        std::vector<Component*> batch;
        // The swap leaves the shared list empty, so a component added by an Awake is flushed by
        // its own nested call and does not disturb this batch.
        batch.swap(s.awaitingAwake);
        // Cleared also for components that are skipped below because their object is inactive;
        // otherwise OnActiveChanged would not queue them again.
        for (Component* c : batch) c->awaitingAwake_ = false;
        std::stable_sort(batch.begin(), batch.end(), LiveComponentList::Before);
        // An Awake may destroy components later in the batch; their Refs then read empty where
        // plain pointers would dangle.
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
        for (auto& ref : refs) {
            Component* c = ref.Get();
            if (!c || c->awoken_ || c->IsDestroyRequested()) continue;
            if (!c->GetGameObject().ActiveInHierarchy()) continue;  // woken when its object activates
            c->awoken_ = true;
            Invoke(*c, "Awake", [&] { c->Awake(); });
            c = ref.Get();
            if (!c || c->IsDestroyRequested()) continue;
            // Awake may have switched the component or its object off, or off and on again. In the
            // second case OnEnable has already been sent, which onEnableState_ shows.
            if (c->enabled_ && c->GetGameObject().ActiveInHierarchy() && !c->onEnableState_) {
                c->onEnableState_ = true;
                Invoke(*c, "OnEnable", [&] { c->OnEnable(); });
            }
            // Disabled components are counted too: their Start stays pending until they are
            // enabled.
            if (ref && !c->started_ && !c->startPending_) {
                c->startPending_ = true;
                ++s.pendingStarts;
            }
        }
    }
}

// Expects the active flags of the whole subtree to be up to date already. The components are
// collected before any hook runs, since hooks may change the tree.
void Lifecycle::OnActiveChanged(GameObject& root, bool nowActive) {
    auto& s = S();
    std::vector<Ref<Component>> components;
    ForEachInHierarchy(root, [&](GameObject& go) {
        for (auto& c : go.components_) components.emplace_back(c.get());
    });
    if (nowActive) {
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (c && !c->awoken_ && !c->awaitingAwake_) {
                c->awaitingAwake_ = true;
                s.awaitingAwake.push_back(c);
            }
        }
        if (s.suspended == 0) Flush();
        // Sends OnEnable to components that woke at an earlier activation. Those just woken by
        // Flush have onEnableState_ set and are skipped; during a suspension the new ones are not
        // awake yet and are left to the later Flush.
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->awoken_ || c->onEnableState_ || !c->enabled_ || c->IsDestroyRequested()) continue;
            // Checked again for each component, as an earlier OnEnable may have switched the
            // object off.
            if (!c->GetGameObject().ActiveInHierarchy()) continue;
            c->onEnableState_ = true;
            Invoke(*c, "OnEnable", [&] { c->OnEnable(); });
        }
    } else {
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->onEnableState_) continue;
            // Cleared before the hook, so a further deactivation from inside OnDisable does not
            // send it twice.
            c->onEnableState_ = false;
            RoutineRunner::StopAll(c);
            Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
}

void Lifecycle::OnEnabledChanged(Component& c) {
    // Before Awake there is nothing to send: Flush reads enabled_ itself when it wakes the
    // component.
    if (!c.awoken_ || c.IsDestroyRequested()) return;
    const bool shouldBe = c.enabled_ && c.GetGameObject().ActiveInHierarchy();
    // Enabling a component on an inactive object changes nothing yet; OnActiveChanged sends
    // OnEnable once the object is active.
    if (shouldBe == c.onEnableState_) return;
    c.onEnableState_ = shouldBe;
    if (shouldBe) {
        Invoke(c, "OnEnable", [&] { c.OnEnable(); });
    } else {
        RoutineRunner::StopAll(&c);
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

namespace {

// Asks for IsStarted as well, so no component gets an update of any kind before its Start.
bool Updating(const Component& c) { return c.IsActiveAndEnabled() && c.IsStarted(); }
bool ActiveAndEnabled(const Component& c) { return c.IsActiveAndEnabled(); }
bool Awoken(const Component& c) { return c.IsAwake(); }

}  // namespace

// Each call has its own Invoke, so a component that throws is logged and the others still get
// their turn.
void Lifecycle::RunFixedUpdate() {
    S().components.Broadcast(Updating, [](Component& c) { Invoke(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

// Gives the pending Start calls to enabled components. The count can stay above zero because
// disabled components keep theirs pending, so the loop also ends when a broadcast reports nothing
// added.
void Lifecycle::RunStarts() {
    auto& s = S();
    for (int round = 0; s.pendingStarts > 0; ++round) {
        if (round == kMaxStartRounds) {
            Log::Error("Start: components kept adding components after {} rounds; the rest start next frame",
                       kMaxStartRounds);
            break;
        }
        const bool added = s.components.Broadcast([](const Component& c) { return c.startPending_ && c.onEnableState_; },
                               [&](Component& starting) {
                                   Component* c = &starting;
                                   if (!c->startupResumeSent_) {
                                       // As a phone's engine does, each component hears once, as
                                       // it starts, that the application runs: the resume at
                                       // start-up comes before any real one.
                                       c->startupResumeSent_ = true;
                                       Ref<Component> ref(c);
                                       Invoke(*c, "OnApplicationPause", [&] { c->OnApplicationPause(false); });
                                       c = ref.Get();
                                       // The hook may have destroyed or disabled the component. If
                                       // it is only disabled, Start stays pending and the resume
                                       // is not sent a second time.
                                       if (!c || !c->startPending_ || !c->onEnableState_) return;
                                   }
                                   // Settled before Start runs: a Start that destroys its own
                                   // component must not lower the count twice, and one that throws
                                   // still counts as started.
                                   c->startPending_ = false;
                                   c->started_ = true;
                                   --s.pendingStarts;
                                   Invoke(*c, "Start", [&] { c->Start(); });
                               });
        // Components added by a Start get theirs in this frame too.
        if (!added) break;
    }
}

void Lifecycle::RunUpdate() {
    S().components.Broadcast(Updating, [](Component& c) { Invoke(c, "Update", [&] { c.Update(); }); });
}

void Lifecycle::RunLateUpdate() {
    S().components.Broadcast(Updating, [](Component& c) { Invoke(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void Lifecycle::SendApplicationPause(bool paused) {
    S().components.Broadcast(ActiveAndEnabled, [&](Component& c) {
        Invoke(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Lifecycle::SendApplicationFocus(bool focused) {
    S().components.Broadcast(ActiveAndEnabled, [&](Component& c) {
        Invoke(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void Lifecycle::SendApplicationQuit() {
    // Filtered by Awoken alone, so disabled components hear of the quit too.
    S().components.Broadcast(Awoken, [](Component& c) { Invoke(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// Queues only the root but marks the whole subtree at once. From then on GetComponent passes these
// components over, and a second Destroy on the root or a child returns early. No hook runs here.
void Lifecycle::Destroy(GameObject& object) {
    if (object.IsDestroyRequested()) return;
    S().destroys.Queue(object);
    ForEachInHierarchy(object, [](GameObject& go) {
        go.MarkDestroyRequested();
        for (auto& c : go.components_) c->MarkDestroyRequested();
    });
}

void Lifecycle::Destroy(Component& component) {
    if (component.IsDestroyRequested()) return;
    // GameObject keeps a plain pointer to its transform, so the transform may only go together
    // with the object.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroying the transform of '{}' is not allowed", component.Name());
        return;
    }
    component.MarkDestroyRequested();
    S().destroys.Queue(component);
}

// Keeps pendingStarts equal to the number of components with startPending_ set, and takes the
// plain pointer out of the awake queue before the component's memory can go.
void Lifecycle::RemoveFromLists(Component* c) {
    auto& s = S();
    if (c->startPending_) {
        c->startPending_ = false;
        --s.pendingStarts;
    }
    s.components.Remove(*c);
    if (c->awaitingAwake_) {
        c->awaitingAwake_ = false;
        std::erase(s.awaitingAwake, c);
    }
}

void Lifecycle::TearDown(Component& c) {
    if (c.tornDown_) return;
    // Set before the hooks, so an OnDisable or OnDestroy that destroys the same component again
    // finds it already going.
    c.tornDown_ = true;
    c.MarkDestroyRequested();
    if (c.onEnableState_) {
        c.onEnableState_ = false;
        RoutineRunner::StopAll(&c);
        Lifecycle::Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Needed a second time: OnDisable may have started new routines, and a component that was not
    // enabled skips the block above.
    RoutineRunner::StopAll(&c);
    // A component whose object was never active has had no Awake and gets no OnDestroy.
    if (c.awoken_) Lifecycle::Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Lifecycle::DestroyImmediate(Component& component) {
    if (component.tornDown_) return;  // already going: the destroy that began it finishes it
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroying the transform of '{}' is not allowed", component.Name());
        return;
    }
    HookScope scope;
    Ref<GameObject> owner(&component.GetGameObject());
    TearDown(component);
    RemoveFromLists(&component);
    if (!owner) return;  // a hook destroyed the whole object, this component with it
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    // Ownership moves from the object to the destroy queue. Killing the life token makes Refs read
    // empty at once, while the memory stays until the outermost hook returns.
    auto owned = std::move(*it);
    list.erase(it);
    owned->KillLifeToken();
    S().destroys.Bury(std::move(owned));
    deadWaiting_ = true;
}

void Lifecycle::DestroyImmediate(GameObject& object) {
    HookScope scope;
    Ref<GameObject> self(&object);
    std::vector<Ref<GameObject>> all;
    // Addresses are enough to know an object by: whatever is buried meanwhile keeps its memory
    // until the scope ends, so its address is not given to a new object.
    std::unordered_set<const GameObject*> seen;
    // A hook may put new children (or components) on the dying objects: go round until none come.
    for (int round = 0; self; ++round) {
        if (round == kMaxDestroyTreeRounds) {
            Log::Error("Destroying '{}': hooks kept adding objects to it after {} rounds", object.Name(),
                       kMaxDestroyTreeRounds);
            break;
        }
        // Holds only what this round sees for the first time. If a hook puts C under a dying A,
        // round 0 handles A, round 1 finds C, and round 2 finds nothing and ends the loop.
        std::vector<Ref<GameObject>> fresh;
        ForEachInHierarchy(object, [&](GameObject& go) {
            if (!seen.insert(&go).second) return;
            go.MarkDestroyRequested();
            for (auto& c : go.components_) c->MarkDestroyRequested();
            fresh.emplace_back(&go);
        });
        if (fresh.empty()) break;
        for (auto& ref : fresh) {
            all.push_back(ref);
            for (int pass = 0; ref; ++pass) {
                if (pass == kMaxTearDownPasses) {
                    Log::Error("Destroying '{}': hooks kept adding components to it after {} passes", ref->Name(),
                               kMaxTearDownPasses);
                    break;
                }
                // Collected anew in each pass. If an OnDestroy adds a component, the next pass
                // tears that one down, without an OnDestroy of its own since it never woke.
                std::vector<Ref<Component>> pending;
                for (auto& c : ref->components_) {
                    if (!c->tornDown_) pending.emplace_back(c.get());
                }
                if (pending.empty()) break;
                for (auto& c : pending) {
                    if (Component* live = c.Get()) TearDown(*live);
                    if (!ref) break;
                }
            }
            if (!self) break;
        }
    }
    if (!self) return;  // a hook destroyed it (or an ancestor) already
    // Children before parents, each taken out of its parent's list, so no live transform keeps
    // a pointer to a freed one (also one that a hook moved out of the dying tree).
    auto& s = S();
    // Objects were recorded parent first, so walking backwards takes the children first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* go = it->Get();
        if (!go) continue;
        Transform& transform = go->GetTransform();
        transform.DetachFromParent();
        // Works on a copy, because DetachFromParent changes the list being walked.
        for (Transform* child : std::vector<Transform*>(transform.Children())) {
            if (seen.count(&child->GetGameObject())) continue;
            Log::Error("'{}' was put under '{}' while it was being destroyed; it is left as a root",
                       child->GetGameObject().Name(), go->Name());
            child->DetachFromParent();
        }
        for (auto& c : go->components_) {
            RemoveFromLists(c.get());
            c->KillLifeToken();
        }
        go->KillLifeToken();
        // An object outside every scene, such as a prototype, is not buried here; its memory stays
        // with whoever owns it.
        if (Scene* scene = go->GetScene()) {
            if (auto owned = scene->Release(go)) {
                s.destroys.Bury(std::move(owned));
                deadWaiting_ = true;
            }
        }
    }
}

// Takes components before objects in each round. An entry destroyed in the meantime has an empty
// Ref and is skipped, and whatever the hooks queue on the way is picked up by the next round.
void Lifecycle::ProcessPendingDestroys() {
    auto& s = S();
    for (int round = 0; s.destroys.HasQueued(); ++round) {
        if (round == kMaxPendingDestroyRounds) {
            Log::Error("Destroy: destroys kept queueing destroys after {} rounds; the rest go next frame",
                       kMaxPendingDestroyRounds);
            break;
        }
        for (auto& ref : s.destroys.TakeComponents()) {
            if (auto* c = ref.Get()) DestroyImmediate(*c);
        }
        for (auto& ref : s.destroys.TakeObjects()) {
            if (auto* go = ref.Get()) DestroyImmediate(*go);
        }
    }
}

void Lifecycle::Suspend() { ++S().suspended; }

void Lifecycle::Resume() {
    auto& s = S();
    // Suspensions nest: with two open, the first Resume goes from 2 to 1 and wakes nothing, the
    // second reaches 0 and flushes. A Resume with none open is ignored.
    if (s.suspended > 0 && --s.suspended == 0) Flush();
}

bool Lifecycle::IsSuspended() { return S().suspended > 0; }

size_t Lifecycle::LiveComponentCount() { return S().components.Count(); }

void Lifecycle::Reset() {
    auto& s = S();
    s.destroys.Clear();
    // Execution orders are settings, not part of a run, so they are carried over the reset. The
    // two statics below live outside the state object and need their own reset.
    auto orders = std::move(s.executionOrders);
    s = LifecycleState{};
    s.executionOrders = std::move(orders);
    hookDepth_ = 0;
    deadWaiting_ = false;
}

// Before an engine runs this writes to the detached state, whose orders the next EngineState
// copies as it is built.
void ExecutionOrder::Set(const std::string& typeName, int order) { S().executionOrders.Set(typeName, order); }

int ExecutionOrder::Get(const std::string& typeName) { return S().executionOrders.Get(typeName); }

void ExecutionOrder::Clear() { S().executionOrders.Clear(); }

}  // namespace engine
