#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class Object;

// Object references inside a template: "#" is the template root, "#Child/Grandchild" a
// descendant, and ":ComponentType" after the path picks a component of that object.
class ObjectPath {
public:
    struct Parsed {
        std::string path;           // without the leading '#'
        std::string componentType;  // empty when the reference names the object itself
    };
    // Nothing when the text does not start with '#'.
    static std::optional<Parsed> Parse(std::string_view text);

    static GameObject* FindObject(const GameObject& root, std::string_view path);
    // A component of `object` whose registered or class name is `typeName`.
    static Component* FindComponent(const GameObject& object, std::string_view typeName);

    // The reference text for `target` as seen from `root`; nothing when it lies outside.
    static std::optional<std::string> Describe(const GameObject& root, const Object& target);
};

}  // namespace engine
