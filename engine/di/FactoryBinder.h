/*
 * Binds a factory class in a container and lets the caller choose what its products are made from.
 * Create registers a cached binding whose method builds the factory, and that method and the
 * returned binder share one State. Since the State is read only when a product is made, To and
 * FromFactory can still change the outcome after the binding is registered. A call to the
 * factory's Create runs the creator set here, which checks that the container is alive and passes
 * the arguments to State::Make.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/IFactory.h"
#include "engine/core/TypeNames.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The fluent side of Container::BindFactory<TFactory>(). The factory object is made once per
// binding (when first resolved), injected, and creates its products through the container that
// holds the binding. Products come from:
//   default             TProduct constructed by the container
//   To<TConcrete>()     a concrete class derived from TProduct
//   FromFactory<TCustom>()  a custom IFactory<TProduct, TArgs...>, made once through the container
template <class TFactory, class P, class... A>
class FactoryBinder<TFactory, IFactory<P, A...>> {
public:
    static FactoryBinder Create(Container& container) {
        static_assert(std::is_base_of_v<Factory<P, A...>, TFactory>, "BindFactory needs a class derived from engine::Factory");
        auto state = std::make_shared<State>();
        // An abstract P leaves makeProduct empty here, which is no error until a product is
        // requested without a prior To or FromFactory.
        UseProduct<P>(*state);
        auto binder = container.Bind<TFactory>();
        binder.FromMethod([state](Container& c) {
            auto factory = c.template Construct<TFactory>();
            // The factory is held by shared_ptr and can outlive the container, so this plain
            // pointer is dereferenced only after the token check below.
            Container* owner = &c;
            std::weak_ptr<void> alive = c.AliveToken();
            factory->SetCreator([state, owner, alive](A... args) -> std::shared_ptr<P> {
                if (alive.expired()) {
                    Log::Error("Factory of '{}' used after its container was disposed", TypeNames::Of<P>());
                    return nullptr;
                }
                return state->Make(*owner, std::forward<A>(args)...);
            });
            return factory;
        });
        binder.AsCached();
        return FactoryBinder(binder.GetBinding(), state);
    }

    template <class TConcrete>
    FactoryBinder& To() {
        static_assert(std::is_base_of_v<P, TConcrete>, "To<T>: T must derive from the factory's product");
        static_assert(CanMake<TConcrete>(), "To<T>: T must take the factory's arguments (constructor or Construct)");
        UseProduct<TConcrete>(*state_);
        return *this;
    }

    template <class TCustom>
    FactoryBinder& FromFactory() {
        static_assert(std::is_base_of_v<IFactory<P, A...>, TCustom>,
                      "FromFactory<T>: T must implement IFactory with the factory's product and arguments");
        state_->makeProduct = nullptr;
        state_->makeCustom = [](Container& c) -> std::shared_ptr<IFactory<P, A...>> {
            return c.template Construct<TCustom>();
        };
        return *this;
    }

    FactoryBinder& WithId(std::string id) {
        binding_->id = std::move(id);
        return *this;
    }

private:
    struct State {
        std::function<std::shared_ptr<P>(Container&, A...)> makeProduct;
        std::function<std::shared_ptr<IFactory<P, A...>>(Container&)> makeCustom;
        std::shared_ptr<IFactory<P, A...>> custom;

        std::shared_ptr<P> Make(Container& c, A... args) {
            if (makeCustom) {
                // Made on the first product request rather than at binding time, so TCustom can
                // depend on bindings added later; if making it throws, custom stays empty and the
                // next request tries again.
                if (!custom) custom = makeCustom(c);
                return custom->Create(std::forward<A>(args)...);
            }
            if (makeProduct) return makeProduct(c, std::forward<A>(args)...);
            Log::Error("Factory of '{}' cannot make one: bind it To<Concrete>() or FromFactory<Custom>()", TypeNames::Of<P>());
            return nullptr;
        }
    };

    FactoryBinder(Binding& binding, std::shared_ptr<State> state) : binding_(&binding), state_(std::move(state)) {}

    // Whether Container::Construct<T>(A...) compiles.
    template <class T>
    static constexpr bool CanMake() {
        // Mirrors the branches of Container::Construct, so the two must change together. For
        // example, an aggregate with one int member and A = int counts as constructible in C++20,
        // yet is refused unless it has a Construct(int).
        return !std::is_abstract_v<T> &&
               (std::is_constructible_v<T, Container&, A...> ||
                (std::is_constructible_v<T, A...> && (sizeof...(A) == 0 || !std::is_aggregate_v<T>)) ||
                (std::is_default_constructible_v<T> && requires(T& t) { t.Construct(std::declval<A>()...); }));
    }

    template <class T>
    static void UseProduct(State& state) {
        state.makeCustom = nullptr;
        // Construct<T> stops compilation for a type it cannot make, so the lambda is only
        // instantiated when CanMake holds.
        if constexpr (CanMake<T>()) {
            state.makeProduct = [](Container& c, A... args) -> std::shared_ptr<P> {
                return c.template Construct<T>(std::forward<A>(args)...);
            };
        } else {
            state.makeProduct = nullptr;
        }
    }

    Binding* binding_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
