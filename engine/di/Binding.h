#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Container;

enum class BindingScope { Transient, Single, Cached };

// What a provider made: the concrete object, and for scene objects the life token that tells
// whether it still exists (a component is owned by its scene, never by the container).
struct ProvidedObject {
    std::shared_ptr<void> object;
    std::weak_ptr<void> life;
    bool sceneObject = false;

    bool Empty() const { return !object && !sceneObject; }
    bool Expired() const { return sceneObject && life.expired(); }
};

// One type a binding answers for, and how to turn the concrete object into it.
struct BindingContract {
    std::type_index type;
    std::string typeName;
    // Null when the binding's concrete type is not that type (reported when resolved).
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
};

// One binding statement of an installer. The fluent binders edit it; the container owns it.
struct Binding {
    std::vector<BindingContract> contracts;
    std::string id;
    BindingScope scope = BindingScope::Transient;
    bool nonLazy = false;
    std::string concreteName;
    // AsSingle: bindings of one container with the same key share one object ("new Foo",
    // "template Foo path"). Empty for sources that are per binding (instances, methods).
    std::string sharedKey;
    std::function<ProvidedObject(Container&)> provider;
    // Why the binding cannot make anything (set by a binder that got no usable source).
    std::string error;

    ProvidedObject cached;
    bool hasCached = false;
    bool providing = false;
    uint64_t sequence = 0;
};

}  // namespace engine
