#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Binding.h"
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "engine/core/TypeNames.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The fluent side of Container::Bind: each call edits the one binding the statement made.
//   c.Bind<IFoo>().To<Foo>().AsSingle().NonLazy();
//   c.Bind<Ball>().FromComponentInNewTemplate("Balls/Ball").AsSingle();
//   c.Bind<Settings>().FromInstance(settings).WithId("Main");
// Without a source, the concrete type is constructed through the container (and injected).
// Scopes: AsTransient (the default) makes a new object per resolve; AsCached keeps one object
// per binding; AsSingle keeps one per binding and shares it with every AsSingle binding of this
// container that makes the same concrete type from the same source (Bind<IFoo>().To<Foo>() and
// Bind<IBar>().To<Foo>() then give one Foo).
template <class Impl, class... Contracts>
class ConcreteBinder {
public:
    ConcreteBinder(Container& container, std::shared_ptr<Binding> binding)
        : container_(&container), binding_(std::move(binding)) {}

    static ConcreteBinder Create(Container& container) {
        static_assert(sizeof...(Contracts) > 0, "Bind needs at least one type");
        ConcreteBinder binder(container, std::make_shared<Binding>());
        binder.SetContracts();
        binder.UseConstruction();
        container.AddBinding(binder.binding_);
        return binder;
    }

    // The concrete type, constructed through the container.
    template <class NewImpl>
    ConcreteBinder<NewImpl, Contracts...> To() {
        static_assert((std::is_convertible_v<NewImpl*, Contracts*> && ...),
                      "To<Impl>: Impl must derive from every bound type");
        ConcreteBinder<NewImpl, Contracts...> next(*container_, binding_);
        next.SetContracts();
        next.UseConstruction();
        return next;
    }

    // An existing object. A shared_ptr is kept alive by the binding; a raw pointer is not owned
    // (a component is watched by its life token and reads as destroyed once it is).
    template <class U>
    ConcreteBinder<U, Contracts...> FromInstance(std::shared_ptr<U> instance) {
        static_assert((std::is_convertible_v<U*, Contracts*> && ...), "FromInstance: the object must be every bound type");
        ConcreteBinder<U, Contracts...> next(*container_, binding_);
        next.SetContracts();
        next.SetInstance(Wrap(std::move(instance)));
        return next;
    }
    template <class U>
    ConcreteBinder<U, Contracts...> FromInstance(U* instance) {
        static_assert((std::is_convertible_v<U*, Contracts*> && ...), "FromInstance: the object must be every bound type");
        ConcreteBinder<U, Contracts...> next(*container_, binding_);
        next.SetContracts();
        next.SetInstance(WrapRaw(instance));
        return next;
    }

    // A function making the object: fn(Container&) or fn(), returning std::shared_ptr<U> or U*.
    template <class Fn>
    auto FromMethod(Fn fn) {
        using Result = std::conditional_t<std::is_invocable_v<Fn, Container&>, std::invoke_result<Fn, Container&>,
                                          std::invoke_result<Fn>>;
        using R = std::decay_t<typename Result::type>;
        using U = typename PointeeOf<R>::type;
        static_assert((std::is_convertible_v<U*, Contracts*> && ...), "FromMethod: the result must be every bound type");
        ConcreteBinder<U, Contracts...> next(*container_, binding_);
        next.SetContracts();
        binding_->provider = [fn = std::move(fn)](Container& c) mutable -> ProvidedObject {
            if constexpr (std::is_invocable_v<Fn, Container&>) return ConcreteBinder<U, Contracts...>::WrapAny(fn(c));
            else return ConcreteBinder<U, Contracts...>::WrapAny(fn());
        };
        binding_->sharedKey.clear();
        binding_->error.clear();
        return next;
    }

    // Instantiates the template (through the container, so its components are injected before
    // their Awake) when first resolved, or when the container starts if NonLazy, and gives the
    // Impl component found on it (Impl = GameObject gives the root).
    ConcreteBinder& FromComponentInNewTemplate(const std::string& path) {
        static_assert(std::is_base_of_v<Component, Impl> || std::is_same_v<Impl, GameObject>,
                      "a template gives components: bind a component type, or To<Component>()");
        binding_->provider = [path](Container& c) -> ProvidedObject {
            GameObject* root = c.InstantiateTemplate(path);
            if (!root) {
                throw ResolveError(TypeNames::Of<Impl>(), {}, fmt::format("template '{}' could not be instantiated", path));
            }
            return TakeFrom(*root, fmt::format("template '{}'", path));
        };
        binding_->sharedKey = fmt::format("template {} {}", path, TypeNames::Of<Impl>());
        binding_->error.clear();
        return *this;
    }
    ConcreteBinder& FromTemplate(const std::string& path) { return FromComponentInNewTemplate(path); }
    // Same, from a loaded prototype object (a template's object, for installers that hold one).
    ConcreteBinder& FromComponentInNewPrototype(const GameObject& prototype) {
        static_assert(std::is_base_of_v<Component, Impl> || std::is_same_v<Impl, GameObject>,
                      "a template gives components: bind a component type, or To<Component>()");
        Ref<GameObject> source(const_cast<GameObject*>(&prototype));
        const std::string name = prototype.Name();
        binding_->provider = [source, name](Container& c) -> ProvidedObject {
            const GameObject* proto = source.Get();
            GameObject* root = proto ? c.InstantiatePrototype(*proto) : nullptr;
            if (!root) {
                throw ResolveError(TypeNames::Of<Impl>(), {}, fmt::format("prototype '{}' could not be instantiated", name));
            }
            return TakeFrom(*root, fmt::format("prototype '{}'", name));
        };
        binding_->sharedKey = fmt::format("prototype {} {}", prototype.InstanceId(), TypeNames::Of<Impl>());
        binding_->error.clear();
        return *this;
    }

    ConcreteBinder& AsSingle() { return SetScope(BindingScope::Single); }
    ConcreteBinder& AsCached() { return SetScope(BindingScope::Cached); }
    ConcreteBinder& AsTransient() { return SetScope(BindingScope::Transient); }
    ConcreteBinder& WithId(std::string id) {
        binding_->id = std::move(id);
        return *this;
    }
    // Made when the container starts instead of when first resolved.
    ConcreteBinder& NonLazy() {
        binding_->nonLazy = true;
        return *this;
    }
    ConcreteBinder& Lazy() {
        binding_->nonLazy = false;
        return *this;
    }

    Binding& GetBinding() const { return *binding_; }

    template <class R>
    struct PointeeOf {
        using type = std::remove_pointer_t<R>;
    };
    template <class P>
    struct PointeeOf<std::shared_ptr<P>> {
        using type = P;
    };

    static ProvidedObject Wrap(std::shared_ptr<Impl> object) {
        ProvidedObject out;
        if constexpr (std::is_base_of_v<Object, Impl>) {
            if (object) out.life = object->LifeToken();
            out.sceneObject = static_cast<bool>(object);
        }
        out.object = std::move(object);
        return out;
    }
    static ProvidedObject WrapRaw(Impl* object) {
        ProvidedObject out;
        if (!object) return out;
        out.object = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(object));
        if constexpr (std::is_base_of_v<Object, Impl>) {
            out.life = static_cast<const Object*>(object)->LifeToken();
            out.sceneObject = true;
        }
        return out;
    }
    template <class R>
    static ProvidedObject WrapAny(R&& result) {
        if constexpr (std::is_pointer_v<std::decay_t<R>>) return WrapRaw(result);
        else return Wrap(std::shared_ptr<Impl>(std::forward<R>(result)));
    }

private:
    template <class I, class... C>
    friend class ConcreteBinder;

    template <class C>
    static BindingContract MakeContract() {
        BindingContract contract{typeid(C), TypeNames::Of<C>(), nullptr};
        if constexpr (std::is_convertible_v<Impl*, C*>) {
            contract.cast = [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                return std::static_pointer_cast<C>(std::static_pointer_cast<Impl>(p));
            };
        }
        return contract;
    }

    void SetContracts() {
        binding_->contracts = {MakeContract<Contracts>()...};
        binding_->concreteName = TypeNames::Of<Impl>();
    }

    void UseConstruction() {
        if constexpr (!std::is_abstract_v<Impl> && !std::is_base_of_v<Object, Impl> &&
                      (std::is_constructible_v<Impl, Container&> || std::is_default_constructible_v<Impl>)) {
            binding_->provider = [](Container& c) { return Wrap(c.template Construct<Impl>()); };
            binding_->sharedKey = "new " + TypeNames::Of<Impl>();
            binding_->error.clear();
        } else {
            binding_->provider = nullptr;
            binding_->sharedKey.clear();
            binding_->error = fmt::format("'{}' cannot be constructed by the container; give the binding To<...>(), "
                                          "FromInstance, FromMethod or a template",
                                          TypeNames::Of<Impl>());
        }
    }

    void SetInstance(ProvidedObject instance) {
        binding_->sharedKey.clear();
        if (instance.Empty()) {
            binding_->provider = nullptr;
            binding_->error = fmt::format("it was bound to a null instance of '{}'", TypeNames::Of<Impl>());
            Log::Error("Bind: null instance given for '{}'", TypeNames::Of<Impl>());
            return;
        }
        binding_->error.clear();
        binding_->provider = [instance](Container&) { return instance; };
    }

    static ProvidedObject TakeFrom(GameObject& root, const std::string& source) {
        Impl* found = nullptr;
        if constexpr (std::is_same_v<Impl, GameObject>) found = &root;
        else found = root.GetComponentInChildren<Impl>(true);
        if (!found) {
            Lifecycle::Destroy(root);
            throw ResolveError(TypeNames::Of<Impl>(), {}, fmt::format("{} has no such component", source));
        }
        return WrapRaw(found);
    }

    ConcreteBinder& SetScope(BindingScope scope) {
        binding_->scope = scope;
        return *this;
    }

    Container* container_;
    std::shared_ptr<Binding> binding_;
};

}  // namespace engine
