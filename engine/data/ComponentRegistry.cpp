/*
 * Keeps two process-wide tables, one for components and one for assets, linking names, C++ types
 * and factories. Registration fills them through Table::Add. Creation by name looks up a factory
 * directly, while CreateLike and NameOf start from an object's runtime type. Nothing here locks,
 * so registration and Clear must not overlap with lookups on other threads.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/TypeNames.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

template <class Factory>
struct Table {
    std::map<std::string, Factory> byName;
    std::unordered_map<std::type_index, std::string> nameOfType;
    std::map<std::string, std::type_index> typeOfName;

    void Add(const std::string& kind, const std::string& name, std::type_index type, Factory factory) {
        // Registering the same class again under its name is silent; only a different class draws
        // the warning.
        if (auto it = typeOfName.find(name); it != typeOfName.end() && it->second != type)
            Log::Warning("{} type '{}' registered again for another class; the new one replaces it", kind, name);
        byName[name] = std::move(factory);
        typeOfName.insert_or_assign(name, type);
        // A class registered as "A" and then "B" can be created by either name, but NameOf reports
        // "B", the latest.
        nameOfType.insert_or_assign(type, name);
    }
};

Table<ComponentRegistry::ComponentFactory>& Components() {
    // Built on first use and never deleted, so the table stays usable while other static objects
    // are being destroyed.
    static auto* table = new Table<ComponentRegistry::ComponentFactory>();
    return *table;
}

Table<ComponentRegistry::AssetFactory>& Assets() {
    static auto* table = new Table<ComponentRegistry::AssetFactory>();
    return *table;
}

}  // namespace

void ComponentRegistry::RegisterComponent(const std::string& name, std::type_index type, ComponentFactory factory) {
    Components().Add("Component", name, type, std::move(factory));
}

bool ComponentRegistry::Has(const std::string& name) { return Components().byName.count(name) > 0; }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto& table = Components();
    auto it = table.byName.find(name);
    if (it == table.byName.end()) {
        Log::Error("Unknown component type '{}'", name);
        return nullptr;
    }
    return it->second();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& original) {
    auto& table = Components();
    // typeid on a reference to a polymorphic object yields its most derived class, so a base
    // reference is enough.
    auto named = table.nameOfType.find(typeid(original));
    if (named == table.nameOfType.end()) return nullptr;
    // at() finds the name because Add writes both maps and Clear empties both. The result is fresh
    // from the factory; no field values are copied.
    return table.byName.at(named->second)();
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& table = Components();
    if (auto it = table.nameOfType.find(typeid(component)); it != table.nameOfType.end()) return it->second;
    return TypeNames::Of(typeid(component));
}

std::vector<std::string> ComponentRegistry::ComponentNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, factory] : Components().byName) names.push_back(name);
    return names;
}

void ComponentRegistry::RegisterAssetType(const std::string& name, std::type_index type, AssetFactory factory) {
    Assets().Add("Asset", name, type, std::move(factory));
}

bool ComponentRegistry::HasAsset(const std::string& name) { return Assets().byName.count(name) > 0; }

std::unique_ptr<Asset> ComponentRegistry::CreateAsset(const std::string& name) {
    auto& table = Assets();
    auto it = table.byName.find(name);
    if (it == table.byName.end()) {
        Log::Error("Unknown asset type '{}'", name);
        return nullptr;
    }
    return it->second();
}

std::string ComponentRegistry::NameOf(const Asset& asset) {
    auto& table = Assets();
    if (auto it = table.nameOfType.find(typeid(asset)); it != table.nameOfType.end()) return it->second;
    return "?";
}

void ComponentRegistry::Clear() {
    // Assigning an empty table replaces the contents in place, so the static pointer stays valid
    // and types can be registered again.
    Components() = {};
    Assets() = {};
}

}  // namespace engine
