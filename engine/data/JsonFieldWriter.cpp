/*
 * Turns fields into JSON: Visit stores each value under its name, and ToJson chooses the form by
 * the slot's type. Structs and list elements are written by writers of their own, whose results
 * are placed in the outer value. A reference that cannot be expressed as a path becomes null.
 */
#include "engine/data/JsonFieldWriter.h"

#include "engine/data/JsonConvert.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/Overloaded.h"

namespace engine {

using nlohmann::json;

void JsonFieldWriter::Visit(std::string_view name, const FieldSlot& slot) {
    // For a list element the value replaces the whole result, since it has no name to be stored
    // under.
    if (element_) result_ = ToJson(slot);
    else result_[std::string(name)] = ToJson(slot);
}

json JsonFieldWriter::ToJson(const FieldSlot& slot) const {
    return std::visit(
        Overloaded{
            [](bool* p) -> json { return *p; },
            [](int* p) -> json { return *p; },
            [](int64_t* p) -> json { return *p; },
            [](float* p) -> json { return *p; },
            [](double* p) -> json { return *p; },
            [](std::string* p) -> json { return *p; },
            [](glm::vec2* p) { return JsonConvert::FromVec2(*p); },
            [](glm::vec3* p) { return JsonConvert::FromVec3(*p); },
            [](glm::vec4* p) { return JsonConvert::FromVec4(*p); },
            [](glm::quat* p) { return JsonConvert::FromQuat(*p); },
            [](json* p) { return *p; },
            [](const EnumSlot& e) -> json {
                const int64_t v = e.get(e.value);
                // With names "Off" and "On", 1 is written as "On" and 5 as the number 5. An
                // enumeration without names is written as its number.
                if (v >= 0 && v < static_cast<int64_t>(e.names.size())) return std::string(e.names[v]);
                return v;
            },
            [this](const ObjectRefSlot& r) -> json {
                Object* target = r.get(r.ref);
                // Paths are relative to the root, so without one even a live target is written as
                // null.
                if (!target || !root_) return nullptr;
                auto path = ObjectPath::Describe(*root_, *target);
                return path ? json(*path) : json(nullptr);
            },
            [](const ResourceSlot& r) -> json { return *r.path; },
            [this](const StructSlot& s) -> json {
                // The same root is passed down, so references inside a struct are described from
                // the same place as those outside it.
                JsonFieldWriter nested(root_);
                s.visit(s.value, nested);
                return nested.Result();
            },
            [this](const ListSlot& l) -> json {
                json array = json::array();
                const size_t n = l.size(l.list);
                for (size_t i = 0; i < n; ++i) {
                    JsonFieldWriter element(root_);
                    // Must be set before the visit: it makes the element write its bare value,
                    // giving [1, 2] rather than a list of objects with empty keys.
                    element.element_ = true;
                    element.result_ = nullptr;
                    l.visitElement(l.list, i, element);
                    array.push_back(element.result_);
                }
                return array;
            },
        },
        slot);
}

}  // namespace engine
