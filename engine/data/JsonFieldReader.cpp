/*
 * Fills fields from JSON. The target's Fields method calls Visit for each field, Visit looks up
 * the value by name, and Read converts it by the slot's type. Structs and list elements get a
 * nested reader that takes the same route with a longer path for messages, while sharing the file
 * name, owner name and error count of the outermost one. A bad value is logged and counted, and
 * reading goes on with the next field.
 */
#include "engine/data/JsonFieldReader.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonConvert.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/Overloaded.h"

#include <fmt/format.h>

namespace engine {

using nlohmann::json;

// The JSON is held by reference, so it must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& fields, std::string file, std::string owner, const GameObject* root)
    : fields_(fields),
      file_(std::make_shared<const std::string>(std::move(file))),
      owner_(std::make_shared<const std::string>(std::move(owner))),
      root_(root),
      errors_(std::make_shared<size_t>(0)) {
    // Null counts as having no fields. Any other non-object is one error here, after which Visit
    // finds nothing and the fields keep their values.
    if (!fields_.is_object() && !fields_.is_null()) {
        Log::Error("{}: fields of {} must be an object, found {}", *file_, *owner_, JsonConvert::TypeOf(fields_));
        ++*errors_;
    }
}

// Makes the reader for a struct or a list element. The error counter is shared, so a failure at
// any depth shows in the ErrorCount of the outermost reader.
JsonFieldReader::JsonFieldReader(const JsonFieldReader& parent, const json& value, std::string path, bool element)
    : fields_(value),
      file_(parent.file_),
      owner_(parent.owner_),
      root_(parent.root_),
      prefix_(std::move(path)),
      rootIsContainer_(parent.rootIsContainer_),
      element_(element),
      errors_(parent.errors_) {}

void JsonFieldReader::Visit(std::string_view name, const FieldSlot& slot) {
    // A list element has no key: the value itself is the field. The flag is cleared so that only
    // the first visit takes the whole value.
    if (element_) {
        element_ = false;
        Read(fields_, prefix_, slot);
        return;
    }
    if (!fields_.is_object()) return;
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    // Builds the full path for messages: prefix "m_items[2]" and name "speed" give
    // "m_items[2].speed".
    Read(*it, prefix_.empty() ? std::string(name) : prefix_ + "." + std::string(name), slot);
}

// The field name is relative to this reader, so the prefix is added as in Visit.
void JsonFieldReader::Report(std::string_view field, std::string_view problem) {
    Fail(prefix_.empty() ? std::string(field) : prefix_ + "." + std::string(field), problem);
}

void JsonFieldReader::Fail(const std::string& path, std::string_view problem) {
    ++*errors_;
    Log::Error("{}: {} field '{}': {}", *file_, *owner_, path, problem);
}

void JsonFieldReader::WrongType(const std::string& path, std::string_view expected, const json& found) {
    Fail(path, fmt::format("expected {}, found {} ({}); keeping the default", expected, JsonConvert::TypeOf(found),
                           JsonText::Excerpt(found)));
}

// Dispatches on the slot's type. The converters write only on success, which is what makes
// "keeping the default" in the messages true.
void JsonFieldReader::Read(const json& value, const std::string& path, const FieldSlot& slot) {
    auto check = [&](bool ok, std::string_view expected) {
        if (!ok) WrongType(path, expected, value);
    };
    std::visit(
        Overloaded{
            [&](bool* p) { check(JsonConvert::ToBool(value, *p), "a boolean"); },
            [&](int* p) { check(JsonConvert::ToInt(value, *p), "an integer (32-bit)"); },
            [&](int64_t* p) { check(JsonConvert::ToInt64(value, *p), "an integer"); },
            [&](float* p) { check(JsonConvert::ToFloat(value, *p), "a number"); },
            [&](double* p) { check(JsonConvert::ToDouble(value, *p), "a number"); },
            [&](std::string* p) {
                if (value.is_string()) *p = value.get<std::string>();
                else WrongType(path, "a string", value);
            },
            [&](glm::vec2* p) { check(JsonConvert::ToVec2(value, *p), "a vector [x, y]"); },
            [&](glm::vec3* p) { check(JsonConvert::ToVec3(value, *p), "a vector [x, y, z]"); },
            [&](glm::vec4* p) { check(JsonConvert::ToVec4(value, *p), "a vector [x, y, z, w] or a colour {r, g, b, a}"); },
            [&](glm::quat* p) { check(JsonConvert::ToQuat(value, *p), "euler degrees [x, y, z]"); },
            [&](json* p) { *p = value; },
            [&](const EnumSlot& e) {
                int64_t number = 0;
                if (JsonConvert::ToInt64(value, number)) {
                    // With three names, 0 to 2 pass while -1 and 3 fail. Without names there is no
                    // range to check, and any integer is stored.
                    if (!e.names.empty() && (number < 0 || number >= static_cast<int64_t>(e.names.size())))
                        return Fail(path, fmt::format("enum value {} is out of range; keeping the default", number));
                    return e.set(e.value, number);
                }
                if (value.is_string() && !e.names.empty()) {
                    const std::string text = value.get<std::string>();
                    // The match is exact, including case, and the index is the value: with names
                    // "Off" and "On", the text "On" stores 1.
                    for (size_t i = 0; i < e.names.size(); ++i) {
                        if (e.names[i] == text) return e.set(e.value, static_cast<int64_t>(i));
                    }
                    return Fail(path, fmt::format("'{}' is not one of {}; keeping the default", text,
                                                  fmt::join(e.names, ", ")));
                }
                WrongType(path, e.names.empty() ? "an integer" : "an enum name or integer", value);
            },
            [&](const ObjectRefSlot& r) { ReadReference(value, path, r); },
            [&](const ResourceSlot& r) {
                // Only the path is stored; whether it leads to a resource is not checked here.
                if (value.is_null()) r.path->clear();
                else if (value.is_string()) *r.path = value.get<std::string>();
                else WrongType(path, "a resource path", value);
            },
            [&](const StructSlot& s) {
                // Null is an error here, unlike at the outermost level, where it means no fields.
                if (!value.is_object()) return WrongType(path, "an object", value);
                JsonFieldReader nested(*this, value, path, false);
                s.visit(s.value, nested);
            },
            [&](const ListSlot& l) {
                if (!value.is_array()) return WrongType(path, "an array", value);
                // The list takes the array's length, but elements already there keep their values
                // until read. A list of integers [5, 6] read from [1, "x", 3] becomes [1, 6, 3],
                // with one error for index 1.
                l.resize(l.list, value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    JsonFieldReader element(*this, value[i], fmt::format("{}[{}]", path, i), true);
                    l.visitElement(l.list, i, element);
                }
            },
        },
        slot);
}

// Resolves in steps: parse the text, find the object from the root, then pick the component or the
// object itself. A failure at any step is reported and leaves the reference as it was.
void JsonFieldReader::ReadReference(const json& value, const std::string& path, const ObjectRefSlot& slot) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
        // Null and the empty string both clear the reference. The result needs no check, because
        // null fits every field type.
        slot.set(slot.ref, nullptr);
        return;
    }
    if (!value.is_string()) return WrongType(path, "an object reference \"#Path\"", value);
    const std::string text = value.get<std::string>();
    auto parsed = ObjectPath::Parse(text);
    if (!parsed) return Fail(path, fmt::format("reference '{}' must start with '#'", text));
    if (!root_) return Fail(path, fmt::format("reference '{}' has no template to resolve in", text));
    GameObject* object = ObjectPath::FindObject(*root_, parsed->path);
    if (!object || (rootIsContainer_ && object == root_)) return Fail(path, fmt::format("reference '{}' names no object", text));
    if (!parsed->componentType.empty()) {
        Component* component = ObjectPath::FindComponent(*object, parsed->componentType);
        if (!component)
            return Fail(path, fmt::format("reference '{}': object '{}' has no {}", text, object->Name(),
                                          parsed->componentType));
        // The type named in the text only selects the component; set still refuses it if it cannot
        // be cast to the field's type.
        if (!slot.set(slot.ref, component))
            Fail(path, fmt::format("reference '{}' is not a {} of the field's type", text, slot.expected));
        return;
    }
    // With no type in the text, the field's type decides: the object itself, its transform, or its
    // component of that type.
    if (!slot.setFromObject(slot.ref, *object))
        Fail(path, fmt::format("reference '{}': object '{}' has no component of the field's type", text, object->Name()));
}

}  // namespace engine
