/*
 * Saves and restores polymorphic members as JSON by way of a table from type names to factories.
 * WriteMember notes the runtime type where it differs from the declared one, and ReadMember uses
 * that note to pick the factory.
 */
#include "framework/storage/PersistentTypes.h"

#include <stdexcept>
#include <unordered_map>

namespace Orvik::Storage {
namespace {
std::unordered_map<std::string, PersistentTypes::Factory>& Factories() {
    // Built on first use, so registration works during static initialisation, and never deleted,
    // so it stays usable during shutdown.
    static auto* factories = new std::unordered_map<std::string, PersistentTypes::Factory>();
    return *factories;
}
}  // namespace

void PersistentTypes::RegisterFactory(const std::string& typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[typeName] = std::move(factory);
}

bool PersistentTypes::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

std::shared_ptr<PersistentValue> PersistentTypes::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) throw std::runtime_error("Type '" + typeName + "' is not a stored type");
    return it->second();
}

void WriteMember(nlohmann::json& out, const std::string& key, const std::shared_ptr<PersistentValue>& value,
                 const std::string& declaredType) {
    // A null value leaves no key, which ReadMember turns back into null.
    if (!value) return;
    nlohmann::json member = nlohmann::json::object();
    // A Derived held in a member declared as Base stores "$type": "Derived"; an exact Base stores
    // no type.
    if (value->TypeName() != declaredType) member["$type"] = value->TypeName();
    value->Write(member);
    out[key] = std::move(member);
}

std::shared_ptr<PersistentValue> ReadMember(const nlohmann::json& in, const std::string& key,
                                            const std::string& declaredType) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw std::runtime_error("Member '" + key + "' is not an object");
    std::string type = declaredType;
    if (auto t = it->find("$type"); t != it->end()) {
        if (!t->is_string()) throw std::runtime_error("Member '" + key + "' has a malformed $type");
        type = t->get<std::string>();
    }
    // The declared type must be registered too, since a member without $type is created through
    // the same table.
    auto value = PersistentTypes::Create(type);
    value->Read(*it);
    return value;
}

}  // namespace Orvik::Storage
