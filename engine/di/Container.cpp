/*
 * Answers requests for a type and id by finding a binding, running its provider and casting the
 * result, and drives the lifecycle of the objects made. A lookup walks from the asking container
 * up through its live parents. Making an object goes through Obtain, which applies the scope
 * rules, and ProvideContract then turns the concrete object into the requested type. Start runs
 * the queued injections, makes the non-lazy bindings, gathers the hook objects, initializes them
 * and registers their ticks; Dispose undoes this once. Instances made from templates and
 * prototypes are injected through a callback given to Instantiate.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"

#include <algorithm>

#include <fmt/format.h>

#include <exception>

namespace engine {
namespace {

// Clears a binding's in-progress mark however its provider ends.
class ProvidingGuard {
public:
    explicit ProvidingGuard(Binding& binding) : binding_(binding) { binding_.providing = true; }
    ~ProvidingGuard() { binding_.providing = false; }
    ProvidingGuard(const ProvidingGuard&) = delete;
    ProvidingGuard& operator=(const ProvidingGuard&) = delete;

private:
    Binding& binding_;
};

// The result points into the binding's contract list, so it is good only while that list is
// unchanged. Callers that go on to run a provider copy the contract first.
const BindingContract* ContractOf(const Binding& binding, std::type_index type) {
    for (auto& contract : binding.contracts) {
        if (contract.type == type) return &contract;
    }
    return nullptr;
}

}  // namespace

Container::Container(Container* parent) : parent_(parent), alive_(std::make_shared<int>(0)) {
    // The parent is held by raw pointer, so its token is what tells a child that the parent is
    // gone.
    if (parent_) parentAlive_ = parent_->AliveToken();
}

Container::~Container() {
    Dispose();
    // The token goes last: while Dispose runs, Parent() on a child still returns this container.
    alive_.reset();
}

Container* Container::Parent() const { return parent_ && !parentAlive_.expired() ? parent_ : nullptr; }

void Container::AddBinding(std::shared_ptr<Binding> binding) {
    binding->sequence = ++nextSequence_;
    bindings_.push_back(std::move(binding));
}

// Removes one type from every binding with this id. A binding for IFoo and IBar that loses IFoo
// still answers for IBar, and is dropped only when its last contract goes. Objects in
// sharedSingles_ stay, so a later AsSingle binding with the same key gets the one already made.
bool Container::UnbindErased(std::type_index type, const std::string& id) {
    bool removed = false;
    for (auto& binding : bindings_) {
        if (binding->id != id) continue;
        removed |= std::erase_if(binding->contracts, [&](const BindingContract& c) { return c.type == type; }) > 0;
    }
    std::erase_if(bindings_, [](const std::shared_ptr<Binding>& b) { return b->contracts.empty(); });
    return removed;
}

std::shared_ptr<void> Container::ResolveErased(std::type_index type, const std::string& typeName, const std::string& id,
                                               bool optional) {
    // The nearest container with a match wins, so one binding here and one in the parent is no
    // conflict. Two in the same container are, and throw.
    for (Container* c = this; c; c = c->Parent()) {
        std::shared_ptr<Binding> match;
        int count = 0;
        for (auto& binding : c->bindings_) {
            if (binding->id != id || !ContractOf(*binding, type)) continue;
            if (!match) match = binding;
            ++count;
        }
        if (count > 1) {
            throw ResolveError(typeName, id,
                               fmt::format("{} bindings answer for it in one container (use ResolveAll, or ids)", count));
        }
        if (match) {
            // The provider may bind or unbind while it runs, so the contract is copied and match
            // keeps the binding alive.
            const BindingContract contract = *ContractOf(*match, type);
            // The call goes to the container that owns the binding. Its provider then resolves
            // dependencies from there, not from the child that asked.
            return c->ProvideContract(*match, contract).object;
        }
    }
    // Being optional excuses only a missing binding; a binding that is found but fails still
    // throws.
    if (optional) return nullptr;
    throw ResolveError(typeName, id, "nothing is bound to it in this container or its parents");
}

void Container::CollectAll(std::type_index type, const std::string& id, bool withParents,
                           std::vector<ProvidedObject>& out, bool logFailures) {
    for (Container* c = this; c; c = withParents ? c->Parent() : nullptr) {
        auto bindings = c->bindings_;  // a provider may bind more
        for (auto& binding : bindings) {
            if (binding->id != id) continue;
            const BindingContract* found = ContractOf(*binding, type);
            if (!found) continue;
            const BindingContract contract = *found;
            // Without logging, the first failure reaches the caller and ends the collection, with
            // the earlier results left in out. With logging, a failed binding is skipped and the
            // rest are still collected.
            if (!logFailures) {
                out.push_back(c->ProvideContract(*binding, contract));
                continue;
            }
            try {
                out.push_back(c->ProvideContract(*binding, contract));
            } catch (const std::exception& e) {
                Log::Error("{}", e.what());
            }
        }
    }
}

bool Container::HasBindingErased(std::type_index type, const std::string& id, bool withParents) const {
    for (const Container* c = this; c; c = withParents ? c->Parent() : nullptr) {
        for (auto& binding : c->bindings_) {
            if (binding->id == id && ContractOf(*binding, type)) return true;
        }
    }
    return false;
}

ProvidedObject Container::ProvideContract(Binding& binding, const BindingContract& contract) {
    // Checked before Obtain, so a mismatched type makes no object.
    if (!contract.cast) {
        throw ResolveError(contract.typeName, binding.id,
                           fmt::format("it is bound to '{}', which is not a '{}'", binding.concreteName, contract.typeName));
    }
    ProvidedObject made = Obtain(binding, contract);
    // Only this copy is cast. The cache keeps the concrete pointer, because each contract's cast
    // starts from the concrete type: a Foo cached once can be given out as IFoo and later as IBar.
    made.object = contract.cast(made.object);
    return made;
}

ProvidedObject Container::Obtain(Binding& binding, const BindingContract& contract) {
    if (!binding.provider) {
        throw ResolveError(contract.typeName, binding.id, binding.error.empty() ? "its binding has no source" : binding.error);
    }
    const bool keep = binding.scope != BindingScope::Transient;
    // A kept object is reused until its life token expires. Then the cache is emptied and the code
    // below makes a replacement.
    if (keep && binding.hasCached) {
        if (!binding.cached.Expired()) return binding.cached;
        Log::Warning("'{}' bound to '{}' was destroyed; making a new one", binding.concreteName, contract.typeName);
        binding.hasCached = false;
        binding.cached = {};
    }
    const bool shared = binding.scope == BindingScope::Single && !binding.sharedKey.empty();
    if (shared) {
        // Another AsSingle binding with the same key may have made the object already. With IFoo
        // and IBar both bound to Foo, resolving IBar second finds IFoo's Foo here and caches it
        // without running a provider.
        if (auto it = sharedSingles_.find(binding.sharedKey); it != sharedSingles_.end()) {
            if (!it->second.Expired()) {
                binding.cached = it->second;
                binding.hasCached = true;
                return binding.cached;
            }
            sharedSingles_.erase(it);
        }
    }
    // If A's provider needs B and B's needs A, the second request for A finds nothing cached and
    // this mark still set. It throws here instead of recursing until the stack overflows.
    if (binding.providing) {
        throw ResolveError(contract.typeName, binding.id,
                           fmt::format("circular dependency: making '{}' needs it again", binding.concreteName));
    }
    ProvidedObject made;
    {
        // The mark is cleared even when the provider throws, so a later resolve can try again.
        ProvidingGuard guard(binding);
        made = binding.provider(*this);
    }
    // Both checks come before the store below, so an empty or destroyed result is never cached.
    if (made.Empty()) throw ResolveError(contract.typeName, binding.id, "its source gave nothing");
    if (made.Expired()) throw ResolveError(contract.typeName, binding.id, "the bound object was destroyed");
    if (keep) {
        binding.cached = made;
        binding.hasCached = true;
        if (shared) sharedSingles_[binding.sharedKey] = made;
    }
    return made;
}

// Exceptions end here as log entries, so one failing component does not keep the others of its
// object from being injected.
void Container::InjectComponent(Component& component) {
    try {
        component.Inject(*this);
    } catch (const std::exception& e) {
        ReportInjectFailure(component, e.what());
    } catch (...) {
        ReportInjectFailure(component, "unknown exception");
    }
}

void Container::ReportInjectFailure(Component& component, const char* what) {
    // A component already being destroyed is not asked for its name; the log shows "?" instead.
    const std::string objectName = component.IsDestroyRequested() ? std::string("?") : component.Name();
    Log::Error("Injection of {} on '{}' failed: {}", component.TypeName(), objectName, what);
}

void Container::InjectGameObject(GameObject& root) {
    // Inject may destroy other components of the tree, so they are held as Refs and looked up
    // again just before use.
    std::vector<Ref<Component>> components;
    for (auto* c : root.GetComponentsInChildren<Component>(true)) components.emplace_back(c);
    for (auto& ref : components) {
        if (Component* c = ref.Get()) InjectComponent(*c);
    }
}

void Container::Enqueue(std::function<void()> inject) {
    // Start has already taken the queue once starting_ is set, so an entry added then would not be
    // run. It runs at once instead, and its exceptions go to the caller.
    if (started_ || starting_) {
        inject();
        return;
    }
    injectQueue_.push_back(std::move(inject));
}

void Container::SetDefaultParent(Transform* parent) { defaultParent_ = Ref<Transform>(parent); }

Transform* Container::DefaultParent() const { return defaultParent_.Get(); }

void Container::SetDefaultScene(Scene* scene) { defaultScene_ = scene; }

Scene* Container::DefaultScene() const {
    if (!defaultScene_) return nullptr;
    auto loaded = SceneManager::LoadedScenes();
    // The stored pointer may outlive its scene, so it is only compared with the loaded ones, and
    // null is returned when it is not among them.
    return std::find(loaded.begin(), loaded.end(), defaultScene_) != loaded.end() ? defaultScene_ : nullptr;
}

GameObject* Container::InstantiateTemplate(const std::string& path, Transform* parent) {
    // The default is filled in before the capture, so PrepareInstance sees the parent really used
    // and moves the object to the home scene only when there is none.
    if (!parent) parent = DefaultParent();
    return engine::Instantiate(path, parent, [this, parent](GameObject& root) { PrepareInstance(root, parent); });
}

GameObject* Container::InstantiatePrototype(const GameObject& prototype, Transform* parent) {
    if (!parent) parent = DefaultParent();
    return engine::Instantiate(prototype, parent, [this, parent](GameObject& root) { PrepareInstance(root, parent); });
}

void Container::PrepareInstance(GameObject& root, Transform* parent) {
    // A parentless copy lands in the active scene; a scene container keeps it in its own scene,
    // so it is not lost when the active scene unloads.
    if (!parent) {
        Scene* home = DefaultScene();
        if (home && root.GetScene() != home) Scene::MoveHierarchy(root, *home);
    }
    // Comes after the move, so Inject already finds the object in its final scene.
    InjectGameObject(root);
}

void Container::Start() {
    if (started_ || starting_) return;
    if (disposed_) {
        Log::Error("A disposed container cannot start");
        return;
    }
    starting_ = true;
    auto queue = std::move(injectQueue_);
    injectQueue_.clear();
    for (auto& inject : queue) {
        try {
            inject();
        } catch (const std::exception& e) {
            Log::Error("Queued injection failed: {}", e.what());
        }
    }

    // A copy, since providers may bind more. Bindings added during this loop are not made by it,
    // even if non-lazy.
    auto bindings = bindings_;
    for (auto& binding : bindings) {
        if (!binding->nonLazy || binding->contracts.empty()) continue;
        try {
            ProvidedObject made = Obtain(*binding, binding->contracts.front());
            // No binding caches a transient object, so this list is what holds on to it.
            if (binding->scope == BindingScope::Transient) nonLazyObjects_.push_back(std::move(made));
        } catch (const std::exception& e) {
            Log::Error("Non-lazy '{}' could not be made: {}", binding->concreteName, e.what());
        }
    }

    auto initializables = CollectHooks<IInitializable>();
    disposables_ = CollectHooks<IDisposable>();
    tickables_ = CollectHooks<ITickable>();
    lateTickables_ = CollectHooks<ILateTickable>();
    fixedTickables_ = CollectHooks<IFixedTickable>();
    // Set before the first Initialize, so a call to Start from inside one returns at once.
    started_ = true;
    starting_ = false;

    for (auto& hooked : initializables) {
        IInitializable* object = hooked.Get();
        // An earlier Initialize may have destroyed this object.
        if (!object) continue;
        try {
            object->Initialize();
        } catch (const std::exception& e) {
            Log::Error("Exception in {}.Initialize: {}", TypeNames::Of(typeid(*object)), e.what());
        }
    }

    // A phase is registered only if it has objects to tick. The number passed picks the list in
    // RunTicks: 0 for Tick, 1 for LateTick, 2 for FixedTick.
    if (!tickables_.empty()) loopHooks_.push_back(PlayerLoop::Register(FramePhase::Update, LoopSystem::Default, [this] { RunTicks(0); }));
    if (!lateTickables_.empty()) {
        loopHooks_.push_back(PlayerLoop::Register(FramePhase::LateUpdate, LoopSystem::Default, [this] { RunTicks(1); }));
    }
    if (!fixedTickables_.empty()) {
        loopHooks_.push_back(PlayerLoop::Register(FramePhase::FixedStep, LoopSystem::Default, [this] { RunTicks(2); }));
    }
}

void Container::RunTicks(int phase) {
    // The list is taken by value because a tick may call Dispose, which clears the member lists
    // during the loop.
    auto run = [](auto list, const char* hook, auto call) {
        for (auto& hooked : list) {
            auto* object = hooked.Get();
            if (!object) continue;
            try {
                call(*object);
            } catch (const std::exception& e) {
                Log::Error("Exception in {}.{}: {}", TypeNames::Of(typeid(*object)), hook, e.what());
            }
        }
    };
    if (phase == 0) run(tickables_, "Tick", [](ITickable& t) { t.Tick(); });
    if (phase == 1) run(lateTickables_, "LateTick", [](ILateTickable& t) { t.LateTick(); });
    if (phase == 2) run(fixedTickables_, "FixedTick", [](IFixedTickable& t) { t.FixedTick(); });
}

void Container::Dispose() {
    if (disposed_) return;
    // Set before any work, so a Dispose call from one of the objects, or the later one from the
    // destructor, does nothing.
    disposed_ = true;
    loopHooks_.clear();
    auto disposables = std::move(disposables_);
    disposables_.clear();
    // Runs in reverse of the collected order: A, B, C are disposed as C, B, A.
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
        IDisposable* object = it->Get();
        if (!object) continue;
        try {
            object->Dispose();
        } catch (const std::exception& e) {
            Log::Error("Exception in {}.Dispose: {}", TypeNames::Of(typeid(*object)), e.what());
        }
    }
    tickables_.clear();
    lateTickables_.clear();
    fixedTickables_.clear();
    injectQueue_.clear();
    // Objects may reach back into the container from their destructors: empty the lists first.
    auto nonLazy = std::move(nonLazyObjects_);
    auto singles = std::move(sharedSingles_);
    auto bindings = std::move(bindings_);
    // The members are empty before any held object is released. The locals are destroyed at the
    // end of the function, last declared first: bindings, then singles, then non-lazy objects.
    nonLazyObjects_.clear();
    sharedSingles_.clear();
    bindings_.clear();
}

}  // namespace engine
