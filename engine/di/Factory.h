#pragma once

#include "engine/core/Log.h"
#include "engine/di/IFactory.h"
#include "engine/core/TypeNames.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

// A factory with arguments, made and wired by the container (Container::BindFactory). A class
// names its own factory by deriving from it:
//   class ActionCommand { public: class Factory : public engine::Factory<ActionCommand, Action> {}; };
//   container.BindFactory<ActionCommand::Factory>();
// Create(args...) makes a new product through the container: it takes the args in its
// constructor (optionally after a Container&) or in Construct(args...), and is injected.
template <class TProduct, class... TArgs>
class Factory : public IFactory<TProduct, TArgs...> {
public:
    using Interface = IFactory<TProduct, TArgs...>;
    using Creator = std::function<std::shared_ptr<TProduct>(TArgs...)>;

    std::shared_ptr<TProduct> Create(TArgs... args) override {
        if (!creator_) {
            Log::Error("Factory '{}' was not made by a container (bind it with BindFactory)", TypeNames::Of(typeid(*this)));
            return nullptr;
        }
        return creator_(std::forward<TArgs>(args)...);
    }

    // Set by the container when it makes the factory.
    void SetCreator(Creator creator) { creator_ = std::move(creator); }

private:
    Creator creator_;
};

}  // namespace engine
