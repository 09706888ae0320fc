/*
 * Converts between reference text and live objects. Parse splits the text into a path and a
 * component type, FindObject and FindComponent resolve those two parts in turn, and Describe
 * builds the text back from an object by walking up its parents.
 */
#include "engine/data/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <vector>

namespace engine {

// Splits at the first colon: "#Arm/Hand:Light" gives "Arm/Hand" and "Light", and "#" gives two
// empty parts. Leading slashes are dropped, so "#/Arm" reads as "#Arm".
std::optional<ObjectPath::Parsed> ObjectPath::Parse(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    Parsed parsed;
    const size_t colon = text.find(':');
    parsed.path = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) parsed.componentType = std::string(text.substr(colon + 1));
    while (!parsed.path.empty() && parsed.path.front() == '/') parsed.path.erase(parsed.path.begin());
    return parsed;
}

GameObject* ObjectPath::FindObject(const GameObject& root, std::string_view path) {
    auto& self = const_cast<GameObject&>(root);
    if (path.empty()) return &self;
    Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

// The first component to match by registered name, full class name or the part after the last "::"
// wins; those about to be destroyed are passed over.
Component* ObjectPath::FindComponent(const GameObject& object, std::string_view typeName) {
    for (auto& c : object.Components()) {
        if (c->IsDestroyRequested()) continue;
        if (ComponentRegistry::NameOf(*c) == typeName) return c.get();
        const std::string cls = c->TypeName();
        if (cls == typeName) return c.get();
        const size_t colon = cls.rfind("::");
        if (colon != std::string::npos && std::string_view(cls).substr(colon + 2) == typeName) return c.get();
    }
    return nullptr;
}

std::optional<std::string> ObjectPath::Describe(const GameObject& root, const Object& target) {
    const GameObject* object = dynamic_cast<const GameObject*>(&target);
    const Component* component = dynamic_cast<const Component*>(&target);
    if (component) object = &component->GetGameObject();
    if (!object) return std::nullopt;
    std::vector<const std::string*> names;
    const Transform* t = &object->GetTransform();
    // Names are gathered from the target upwards and written in reverse. Running out of parents
    // before meeting the root means the target lies outside it.
    for (; t && t != &root.GetTransform(); t = t->Parent()) names.push_back(&t->GetGameObject().Name());
    if (!t) return std::nullopt;
    std::string text = "#";
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (text.size() > 1) text += '/';
        text += **it;
    }
    if (component && !dynamic_cast<const Transform*>(component)) text += ":" + ComponentRegistry::NameOf(*component);
    return text;
}

}  // namespace engine
