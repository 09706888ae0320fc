#pragma once

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FieldVisitor;
class GameObject;
class Object;

// Type-erased access to one `Ref<T>` field: read the target, assign one (checked against T).
struct ObjectRefSlot {
    void* ref = nullptr;
    Object* (*get)(const void* ref) = nullptr;
    // False when the object is not a T (the field is left unchanged).
    bool (*set)(void* ref, Object* object) = nullptr;
    // The object itself, its transform or its first component of type T; false when none fits.
    bool (*setFromObject)(void* ref, GameObject& object) = nullptr;
    const char* expected = "";  // "GameObject", "Transform" or "Component" for messages
};

// An enumeration stored by its underlying value; `names` (index = value) allows JSON by name.
struct EnumSlot {
    void* value = nullptr;
    int64_t (*get)(const void* value) = nullptr;
    void (*set)(void* value, int64_t v) = nullptr;
    std::span<const std::string_view> names;
};

// A plain struct with its own `void Fields(FieldVisitor&)`.
struct StructSlot {
    void* value = nullptr;
    void (*visit)(void* value, FieldVisitor& visitor) = nullptr;
};

// A std::vector of any supported field type; each element is visited as a field named "".
struct ListSlot {
    void* list = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    void (*visitElement)(void* list, size_t index, FieldVisitor& visitor) = nullptr;
};

// The path string of a `ResourceRef<T>`.
struct ResourceSlot {
    std::string* path = nullptr;
};

using FieldSlot = std::variant<bool*, int*, int64_t*, float*, double*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*,
                               glm::quat*, nlohmann::json*, EnumSlot, ObjectRefSlot, ResourceSlot, StructSlot, ListSlot>;

}  // namespace engine
