#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldSlot.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
class ResourceRef;

template <class S>
concept FieldStruct = !std::is_base_of_v<Object, S> && requires(S& s, FieldVisitor& v) { s.Fields(v); };

// A component (or asset, or plain struct) names its fields once:
//   void Fields(FieldVisitor& v) override { v.Field("m_speed", speed_); v.Field("m_target", target_); }
// The same list loads them from JSON, writes them, copies them on Instantiate and lists them.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // Every Field overload ends here.
    virtual void Visit(std::string_view name, const FieldSlot& slot) = 0;

    void Field(std::string_view name, bool& value) { Visit(name, &value); }
    void Field(std::string_view name, int& value) { Visit(name, &value); }
    void Field(std::string_view name, int64_t& value) { Visit(name, &value); }
    void Field(std::string_view name, float& value) { Visit(name, &value); }
    void Field(std::string_view name, double& value) { Visit(name, &value); }
    void Field(std::string_view name, std::string& value) { Visit(name, &value); }
    void Field(std::string_view name, glm::vec2& value) { Visit(name, &value); }
    void Field(std::string_view name, glm::vec3& value) { Visit(name, &value); }
    // Also colours: JSON [r, g, b, a] or {"r", "g", "b", "a"}.
    void Field(std::string_view name, glm::vec4& value) { Visit(name, &value); }
    // JSON: euler degrees [x, y, z] (or {"x", "y", "z", "w"} for a raw quaternion).
    void Field(std::string_view name, glm::quat& value) { Visit(name, &value); }
    // Raw JSON, parsed by the owner (animation curves and other types this layer does not know).
    void Field(std::string_view name, nlohmann::json& value) { Visit(name, &value); }

    // An enumeration as its number.
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        Visit(name, MakeEnumSlot(value, {}));
    }
    // An enumeration as its number or its name; names[i] names the value i. `names` must outlive
    // the call only.
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value, std::span<const std::string_view> names) {
        Visit(name, MakeEnumSlot(value, names));
    }
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value, std::initializer_list<std::string_view> names) {
        Visit(name, MakeEnumSlot(value, std::span<const std::string_view>(names.begin(), names.size())));
    }

    // A reference to an object of the same template: "#Child/Grandchild", "#" (the root) or
    // "#Path:ComponentType".
    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        ObjectRefSlot slot;
        slot.ref = &ref;
        slot.get = [](const void* r) -> Object* { return static_cast<const Ref<T>*>(r)->Get(); };
        slot.set = [](void* r, Object* object) {
            T* typed = dynamic_cast<T*>(object);
            if (object && !typed) return false;
            *static_cast<Ref<T>*>(r) = Ref<T>(typed);
            return true;
        };
        slot.setFromObject = [](void* r, GameObject& object) {
            T* typed = nullptr;
            if constexpr (std::is_same_v<T, GameObject>) typed = &object;
            else if constexpr (std::is_same_v<T, Transform>) typed = &object.GetTransform();
            else typed = object.GetComponent<T>();
            if (!typed) return false;
            *static_cast<Ref<T>*>(r) = Ref<T>(typed);
            return true;
        };
        if constexpr (std::is_same_v<T, GameObject>) slot.expected = "GameObject";
        else if constexpr (std::is_same_v<T, Transform>) slot.expected = "Transform";
        else slot.expected = "Component";
        Visit(name, slot);
    }

    // A resource by its path ("Goals/Goal"), loaded on demand.
    template <class T>
    void Field(std::string_view name, ResourceRef<T>& ref) {
        Visit(name, ResourceSlot{&ref.MutablePath()});
    }

    // A plain struct with its own Fields method; JSON: an object.
    template <FieldStruct S>
    void Field(std::string_view name, S& value) {
        Visit(name, StructSlot{&value, [](void* p, FieldVisitor& v) { static_cast<S*>(p)->Fields(v); }});
    }

    // A list of any of the above; JSON: an array.
    template <class E>
    void Field(std::string_view name, std::vector<E>& list) {
        static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a list of flags");
        ListSlot slot;
        slot.list = &list;
        slot.size = [](const void* l) { return static_cast<const std::vector<E>*>(l)->size(); };
        slot.resize = [](void* l, size_t n) { static_cast<std::vector<E>*>(l)->resize(n); };
        slot.visitElement = [](void* l, size_t i, FieldVisitor& v) { v.Field("", (*static_cast<std::vector<E>*>(l))[i]); };
        Visit(name, slot);
    }

private:
    template <class E>
    static EnumSlot MakeEnumSlot(E& value, std::span<const std::string_view> names) {
        EnumSlot slot;
        slot.value = &value;
        slot.get = [](const void* p) { return static_cast<int64_t>(*static_cast<const E*>(p)); };
        slot.set = [](void* p, int64_t v) { *static_cast<E*>(p) = static_cast<E>(v); };
        slot.names = names;
        return slot;
    }
};

}  // namespace engine
