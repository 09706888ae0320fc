#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/di/Binding.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/ResolveError.h"
#include "engine/di/SignalBus.h"
#include "engine/di/TypeList.h"
#include "engine/core/TypeNames.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <class Impl, class... Contracts>
class ConcreteBinder;
template <class TFactory, class TInterface = typename TFactory::Interface>
class FactoryBinder;
class Transform;
class Scene;

template <class... T>
using LastOf = std::tuple_element_t<sizeof...(T) - 1, std::tuple<T...>>;

// The dependency-injection container. A class names what it needs in its own
// `Inject(Container&)` (or takes the container in its constructor); the container calls it
// after construction, and on every component of a hierarchy it instantiates, before Awake.
//
// Contexts chain: a scene container's parent is the project container. A resolve looks in this
// container first, then up the chain; ResolveAll collects this container's bindings, then the
// parents'. Objects the container makes are held as std::shared_ptr; components (which belong
// to their scene) come back as non-owning pointers: keep a Ref<T> to one across frames.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Null once the parent is gone.
    Container* Parent() const;
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

    // ---- Binding ------------------------------------------------------------------------------

    // Binds one or more types to one object source. The last type is the concrete type unless
    // To<Impl>() (or a From... taking an object) names another: Bind<IFoo, IBar, Foo>().AsSingle()
    // answers IFoo, IBar and Foo with one Foo.
    template <class... Contracts>
    ConcreteBinder<LastOf<Contracts...>, Contracts...> Bind();
    // Removes this container's bindings of those types (without an id), then binds them.
    template <class... Contracts>
    ConcreteBinder<LastOf<Contracts...>, Contracts...> Rebind();
    // Removes this container's bindings of T under `id`; true when one was removed.
    template <class T>
    bool Unbind(const std::string& id = {});

    // Impl declares `using Interfaces = engine::TypeList<I1, I2, ...>;`.
    template <class Impl>
    auto BindInterfacesTo();
    template <class Impl>
    auto BindInterfacesAndSelfTo();

    // A plain value or an existing object: BindInstance(false).WithId("AutoStartWaiters").
    template <class T>
    ConcreteBinder<T, T> BindInstance(std::shared_ptr<T> instance);
    template <class T>
    ConcreteBinder<T, T> BindInstance(T* instance);
    template <class T>
        requires(!std::is_pointer_v<std::decay_t<T>>)
    ConcreteBinder<std::decay_t<T>, std::decay_t<T>> BindInstance(T&& value);

    // TFactory derives from Factory<TProduct, TArgs...> (or is one).
    template <class TFactory>
    FactoryBinder<TFactory> BindFactory();

    // Declares a signal on the nearest SignalBus of the chain (SignalBusInstaller::Install first).
    template <class TSignal>
    SignalDeclarationBuilder DeclareSignal();

    // ---- Resolution ---------------------------------------------------------------------------

    // Throws ResolveError when nothing is bound, or when more than one binding answers.
    template <class T>
    std::shared_ptr<T> Resolve(const std::string& id = {});
    // Empty when nothing is bound (errors in making a bound object still throw).
    template <class T>
    std::shared_ptr<T> TryResolve(const std::string& id = {});
    // Every binding of T in this container and its parents; empty when none.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(const std::string& id = {});
    template <class T>
    bool HasBinding(const std::string& id = {}) const;
    // In this container only.
    template <class T>
    bool HasLocalBinding(const std::string& id = {}) const;

    // ---- Construction and injection -----------------------------------------------------------

    // Makes a plain object: its constructor may take (Container&, args...) or (args...);
    // otherwise it is default-constructed and given the args through Construct(args...).
    // Then Inject(Container&) if it has one, then Initialize() if it is IInitializable.
    template <class T, class... A>
    std::shared_ptr<T> Instantiate(A&&... args);
    // As Instantiate, without Initialize (objects the bindings make get it when the container starts).
    template <class T, class... A>
    std::shared_ptr<T> Construct(A&&... args);

    // Instantiates a template (parent null: the container's default parent, if any), injects every
    // component of the new hierarchy before its Awake. Null (and an error logged) on failure.
    GameObject* InstantiateTemplate(const std::string& path, Transform* parent = nullptr);
    // Same, from a loaded prototype object (one of a template's objects).
    GameObject* InstantiatePrototype(const GameObject& prototype, Transform* parent = nullptr);
    // Calls Inject on every component of the hierarchy (inactive ones too). A component whose
    // Inject throws is logged and the others still get theirs.
    void InjectGameObject(GameObject& root);
    void InjectComponent(Component& component);
    // Calls object.Inject(*this) on a plain object that has one.
    template <class T>
    void Inject(T& object);
    // Injects the object when the container starts (at once if it has started). A component is
    // held by a Ref; a plain object must outlive the start, or be given as a shared_ptr.
    template <class T>
    void QueueForInject(T& object);
    template <class T>
    void QueueForInject(std::shared_ptr<T> object);

    // Where templates bound FromTemplate go when no parent is given (the project context keeps
    // them under its own object so they survive scene changes).
    void SetDefaultParent(Transform* parent);
    Transform* DefaultParent() const;
    // The scene that parentless instances go to (a scene container's own scene, which need not
    // be the active one); null: the active scene.
    void SetDefaultScene(Scene* scene);
    Scene* DefaultScene() const;

    // ---- Lifecycle ----------------------------------------------------------------------------

    // Injects the queued objects, makes the non-lazy objects, then calls Initialize on every
    // object of this container bound as IInitializable, once each, in binding order, and hooks
    // ITickable, ILateTickable and IFixedTickable into the frame. A second call does nothing.
    void Start();
    // Calls Dispose on the objects bound as IDisposable (reverse binding order), unhooks the
    // tickables and drops every binding. Also done by the destructor.
    void Dispose();

    // Lets factories notice that their container is gone.
    std::weak_ptr<void> AliveToken() const { return alive_; }

private:
    template <class Impl, class... Contracts>
    friend class ConcreteBinder;
    template <class TFactory, class TInterface>
    friend class FactoryBinder;

    template <class I>
    struct Hooked {
        std::shared_ptr<I> object;
        std::weak_ptr<void> life;
        bool sceneObject = false;
        I* Get() const { return sceneObject && life.expired() ? nullptr : object.get(); }
    };

    template <class Impl, class... Is>
    auto BindList(TypeList<Is...>);
    template <class Impl, class... Is>
    auto BindListAndSelf(TypeList<Is...>);

    void AddBinding(std::shared_ptr<Binding> binding);
    bool UnbindErased(std::type_index type, const std::string& id);
    std::shared_ptr<void> ResolveErased(std::type_index type, const std::string& typeName, const std::string& id,
                                        bool optional);
    void CollectAll(std::type_index type, const std::string& id, bool withParents, std::vector<ProvidedObject>& out,
                    bool logFailures = false);
    bool HasBindingErased(std::type_index type, const std::string& id, bool withParents) const;
    ProvidedObject ProvideContract(Binding& binding, const BindingContract& contract);
    ProvidedObject Obtain(Binding& binding, const BindingContract& contract);
    template <class I>
    std::vector<Hooked<I>> CollectHooks();
    void RunTicks(int phase);
    void Enqueue(std::function<void()> inject);
    void ReportInjectFailure(Component& component, const char* what);
    void PrepareInstance(GameObject& root, Transform* parent);

    Container* parent_ = nullptr;
    std::weak_ptr<void> parentAlive_;
    std::shared_ptr<int> alive_;
    std::vector<std::shared_ptr<Binding>> bindings_;
    std::map<std::string, ProvidedObject> sharedSingles_;
    std::vector<std::function<void()>> injectQueue_;
    std::vector<ProvidedObject> nonLazyObjects_;
    std::vector<Hooked<IDisposable>> disposables_;
    std::vector<Hooked<ITickable>> tickables_;
    std::vector<Hooked<ILateTickable>> lateTickables_;
    std::vector<Hooked<IFixedTickable>> fixedTickables_;
    std::vector<Subscription> loopHooks_;
    Ref<Transform> defaultParent_;
    Scene* defaultScene_ = nullptr;
    uint64_t nextSequence_ = 0;
    bool started_ = false;
    bool starting_ = false;
    bool disposed_ = false;
};

// ---- Template definitions ---------------------------------------------------------------------

template <class T>
bool Container::Unbind(const std::string& id) {
    return UnbindErased(typeid(T), id);
}

template <class Impl>
auto Container::BindInterfacesTo() {
    static_assert(requires { typename Impl::Interfaces; },
                  "BindInterfacesTo<Impl> needs `using Interfaces = engine::TypeList<...>;` in Impl");
    return BindList<Impl>(typename Impl::Interfaces{});
}

template <class Impl>
auto Container::BindInterfacesAndSelfTo() {
    static_assert(requires { typename Impl::Interfaces; },
                  "BindInterfacesAndSelfTo<Impl> needs `using Interfaces = engine::TypeList<...>;` in Impl");
    return BindListAndSelf<Impl>(typename Impl::Interfaces{});
}

template <class Impl, class... Is>
auto Container::BindList(TypeList<Is...>) {
    static_assert(sizeof...(Is) > 0, "Impl::Interfaces is empty: use Bind<Impl>()");
    return Bind<Is...>().template To<Impl>();
}

template <class Impl, class... Is>
auto Container::BindListAndSelf(TypeList<Is...>) {
    return Bind<Is..., Impl>().template To<Impl>();
}

template <class T>
ConcreteBinder<T, T> Container::BindInstance(std::shared_ptr<T> instance) {
    return Bind<T>().FromInstance(std::move(instance));
}

template <class T>
ConcreteBinder<T, T> Container::BindInstance(T* instance) {
    return Bind<T>().FromInstance(instance);
}

template <class T>
    requires(!std::is_pointer_v<std::decay_t<T>>)
ConcreteBinder<std::decay_t<T>, std::decay_t<T>> Container::BindInstance(T&& value) {
    using V = std::decay_t<T>;
    return Bind<V>().FromInstance(std::make_shared<V>(std::forward<T>(value)));
}

template <class TSignal>
SignalDeclarationBuilder Container::DeclareSignal() {
    auto bus = TryResolve<SignalBus>();
    if (!bus) {
        Log::Error("Signal '{}' not declared: no SignalBus is installed (call SignalBusInstaller::Install)",
                   TypeNames::Of<TSignal>());
        return SignalDeclarationBuilder(nullptr);
    }
    return bus->DeclareSignal<TSignal>();
}

template <class T>
std::shared_ptr<T> Container::Resolve(const std::string& id) {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeNames::Of<T>(), id, false));
}

template <class T>
std::shared_ptr<T> Container::TryResolve(const std::string& id) {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeNames::Of<T>(), id, true));
}

template <class T>
std::vector<std::shared_ptr<T>> Container::ResolveAll(const std::string& id) {
    std::vector<ProvidedObject> found;
    CollectAll(typeid(T), id, true, found);
    std::vector<std::shared_ptr<T>> out;
    out.reserve(found.size());
    for (auto& p : found) out.push_back(std::static_pointer_cast<T>(p.object));
    return out;
}

template <class T>
bool Container::HasBinding(const std::string& id) const {
    return HasBindingErased(typeid(T), id, true);
}

template <class T>
bool Container::HasLocalBinding(const std::string& id) const {
    return HasBindingErased(typeid(T), id, false);
}

template <class T, class... A>
std::shared_ptr<T> Container::Construct(A&&... args) {
    static_assert(!std::is_base_of_v<Component, T>,
                  "components come from templates: use InstantiateTemplate, or AddComponent and InjectComponent");
    static_assert(!std::is_abstract_v<T>, "cannot construct an abstract class");
    std::shared_ptr<T> object;
    if constexpr (std::is_constructible_v<T, Container&, A...>) {
        object = std::make_shared<T>(*this, std::forward<A>(args)...);
        Inject(*object);
    } else if constexpr (std::is_constructible_v<T, A...> && (sizeof...(A) == 0 || !std::is_aggregate_v<T>)) {
        // (An aggregate would take the args as its members in declaration order: not meant.)
        object = std::make_shared<T>(std::forward<A>(args)...);
        Inject(*object);
    } else if constexpr (std::is_default_constructible_v<T> &&
                         requires(T& t) { t.Construct(std::declval<A>()...); }) {
        object = std::make_shared<T>();
        Inject(*object);
        object->Construct(std::forward<A>(args)...);
    } else {
        static_assert(sizeof(T) == 0,
                      "T needs a constructor taking (Container&, args...) or (args...), or a default constructor "
                      "and Construct(args...)");
    }
    return object;
}

template <class T, class... A>
std::shared_ptr<T> Container::Instantiate(A&&... args) {
    auto object = Construct<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        static_cast<IInitializable&>(*object).Initialize();
    }
    return object;
}

template <class T>
void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        InjectComponent(object);
    } else if constexpr (requires(T& t, Container& c) { t.Inject(c); }) {
        object.Inject(*this);
    }
}

template <class T>
void Container::QueueForInject(T& object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        Ref<T> ref(&object);
        Enqueue([this, ref] {
            if (T* c = ref.Get()) InjectComponent(*c);
        });
    } else {
        T* raw = &object;
        Enqueue([this, raw] { Inject(*raw); });
    }
}

template <class T>
void Container::QueueForInject(std::shared_ptr<T> object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Component, T>) {
        QueueForInject(*object);
    } else {
        Enqueue([this, object] { Inject(*object); });
    }
}

template <class I>
std::vector<Container::Hooked<I>> Container::CollectHooks() {
    std::vector<ProvidedObject> found;
    CollectAll(typeid(I), {}, false, found, true);
    std::vector<Hooked<I>> out;
    for (auto& p : found) {
        auto object = std::static_pointer_cast<I>(p.object);
        bool seen = false;
        for (auto& h : out) seen = seen || h.object.get() == object.get();
        if (!seen && object) out.push_back({object, p.life, p.sceneObject});
    }
    return out;
}

}  // namespace engine

#include "engine/di/ConcreteBinder.h"
#include "engine/di/FactoryBinder.h"

namespace engine {

template <class... Contracts>
ConcreteBinder<LastOf<Contracts...>, Contracts...> Container::Bind() {
    return ConcreteBinder<LastOf<Contracts...>, Contracts...>::Create(*this);
}

template <class... Contracts>
ConcreteBinder<LastOf<Contracts...>, Contracts...> Container::Rebind() {
    (UnbindErased(typeid(Contracts), {}), ...);
    return Bind<Contracts...>();
}

template <class TFactory>
FactoryBinder<TFactory> Container::BindFactory() {
    return FactoryBinder<TFactory>::Create(*this);
}

}  // namespace engine
