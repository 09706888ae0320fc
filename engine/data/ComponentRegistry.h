#pragma once

#include "engine/core/Component.h"
#include "engine/data/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// Component and data-asset types by name, so templates and asset files can create them.
// Each layer registers its own types explicitly from one function (no static initialisers:
// static libraries drop objects nothing refers to).
class ComponentRegistry {
public:
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory = std::function<std::unique_ptr<Asset>()>;

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        RegisterComponent(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    static void RegisterComponent(const std::string& name, std::type_index type, ComponentFactory factory);
    static bool Has(const std::string& name);
    // Null (and an error naming the type) when the name is not registered.
    static std::unique_ptr<Component> Create(const std::string& name);
    // A new component of the same registered class as `original`; null when it is not registered.
    static std::unique_ptr<Component> CreateLike(const Component& original);
    // The registered name of the component's class, else its C++ class name.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> ComponentNames();

    template <class T>
    static void RegisterAsset(const std::string& name) {
        static_assert(std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>);
        RegisterAssetType(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    static void RegisterAssetType(const std::string& name, std::type_index type, AssetFactory factory);
    static bool HasAsset(const std::string& name);
    static std::unique_ptr<Asset> CreateAsset(const std::string& name);
    static std::string NameOf(const Asset& asset);

    // Forgets every registration (tests).
    static void Clear();
};

}  // namespace engine
