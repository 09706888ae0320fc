/*
 * Copies fields between two objects in two passes over their visitor interface. Snapshot visits
 * the source and turns each slot into a Value of its own, recursing into structs and lists.
 * Applier then visits the target and writes those values back, matching them by name and type.
 * Applier only refers to the snapshot's entries, so the snapshot must outlive it.
 */
#include "engine/data/FieldCopier.h"

#include "engine/core/Log.h"
#include "engine/data/Overloaded.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Declared ahead because the types are recursive: an Entry holds a Value, which may hold further
// Entries.
struct Entry;
using Entries = std::vector<Entry>;

struct EnumValue { int64_t value; };
// Only the pointer is taken, not the object behind it, so the target must stay alive until the
// value is applied.
struct RefValue { Object* target; };
struct ResourceValue { std::string path; };
struct StructValue { std::shared_ptr<Entries> fields; };
struct ListValue { std::vector<Entries> elements; };

// Same alternatives, in the same order, as FieldSlot.
using Value = std::variant<bool, int, int64_t, float, double, std::string, glm::vec2, glm::vec3, glm::vec4, glm::quat,
                           nlohmann::json, EnumValue, RefValue, ResourceValue, StructValue, ListValue>;
// Applier compares index() across the two variants, so a new FieldSlot alternative needs its Value
// counterpart at the same position. This line checks the count alone.
static_assert(std::variant_size_v<Value> == std::variant_size_v<FieldSlot>);

struct Entry {
    std::string name;
    Value value;
};

// Takes a copy of every value first, so the target may be the source's own clone in any state.
class Snapshot : public FieldVisitor {
public:
    void Visit(std::string_view name, const FieldSlot& slot) override {
        entries.push_back({std::string(name), Take(slot)});
    }
    Entries entries;

private:
    static Value Take(const FieldSlot& slot) {
        return std::visit(
            Overloaded{
                [](bool* p) -> Value { return *p; },
                [](int* p) -> Value { return *p; },
                [](int64_t* p) -> Value { return *p; },
                [](float* p) -> Value { return *p; },
                [](double* p) -> Value { return *p; },
                [](std::string* p) -> Value { return *p; },
                [](glm::vec2* p) -> Value { return *p; },
                [](glm::vec3* p) -> Value { return *p; },
                [](glm::vec4* p) -> Value { return *p; },
                [](glm::quat* p) -> Value { return *p; },
                [](nlohmann::json* p) -> Value { return *p; },
                [](const EnumSlot& e) -> Value { return EnumValue{e.get(e.value)}; },
                [](const ObjectRefSlot& r) -> Value { return RefValue{r.get(r.ref)}; },
                [](const ResourceSlot& r) -> Value { return ResourceValue{*r.path}; },
                [](const StructSlot& s) -> Value {
                    Snapshot nested;
                    s.visit(s.value, nested);
                    return StructValue{std::make_shared<Entries>(std::move(nested.entries))};
                },
                [](const ListSlot& l) -> Value {
                    ListValue list;
                    const size_t n = l.size(l.list);
                    for (size_t i = 0; i < n; ++i) {
                        // Each element gets its own Snapshot, since all elements are visited under
                        // the same empty name and would be indistinguishable in one list.
                        Snapshot element;
                        l.visitElement(l.list, i, element);
                        list.elements.push_back(std::move(element.entries));
                    }
                    return list;
                },
            },
            slot);
    }
};

class Applier : public FieldVisitor {
public:
    Applier(const Entries& entries, const FieldCopier::Remap* remap) : entries_(entries), remap_(remap) {}

    void Visit(std::string_view name, const FieldSlot& slot) override {
        const Entry* entry = Next(name);
        // A target field the source did not report keeps its current value.
        if (!entry) return;
        // Equal indexes mean that each std::get in Put asks for the alternative actually held;
        // otherwise it would throw.
        if (entry->value.index() != slot.index()) {
            Log::Error("Copying field '{}': the source holds another type; left as it was", name);
            return;
        }
        Put(entry->value, slot);
    }

private:
    // Fields come in the same order on both sides; the name check keeps a class whose list
    // depends on its state from mixing values up.
    const Entry* Next(std::string_view name) {
        // The usual case takes one comparison. With entries a, b, c and a target asking for a then
        // c, the cursor stands at b, so the scan below finds c and moves the cursor past it.
        if (cursor_ < entries_.size() && entries_[cursor_].name == name) return &entries_[cursor_++];
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].name == name) {
                cursor_ = i + 1;
                return &entries_[i];
            }
        }
        return nullptr;
    }

    void Put(const Value& value, const FieldSlot& slot) {
        std::visit(
            Overloaded{
                [&](bool* p) { *p = std::get<bool>(value); },
                [&](int* p) { *p = std::get<int>(value); },
                [&](int64_t* p) { *p = std::get<int64_t>(value); },
                [&](float* p) { *p = std::get<float>(value); },
                [&](double* p) { *p = std::get<double>(value); },
                [&](std::string* p) { *p = std::get<std::string>(value); },
                [&](glm::vec2* p) { *p = std::get<glm::vec2>(value); },
                [&](glm::vec3* p) { *p = std::get<glm::vec3>(value); },
                [&](glm::vec4* p) { *p = std::get<glm::vec4>(value); },
                [&](glm::quat* p) { *p = std::get<glm::quat>(value); },
                [&](nlohmann::json* p) { *p = std::get<nlohmann::json>(value); },
                [&](const EnumSlot& e) { e.set(e.value, std::get<EnumValue>(value).value); },
                [&](const ObjectRefSlot& r) {
                    Object* target = std::get<RefValue>(value).target;
                    // With a remap of A to its clone, a reference to A becomes one to the clone,
                    // while a reference to an unlisted object is kept. A null remap keeps every
                    // target.
                    if (target && remap_) {
                        if (auto it = remap_->find(target); it != remap_->end()) target = it->second;
                    }
                    // set refuses an object of the wrong type and leaves the field alone, so the
                    // second call clears it and no stale reference remains.
                    if (!r.set(r.ref, target)) r.set(r.ref, nullptr);
                },
                [&](const ResourceSlot& r) { *r.path = std::get<ResourceValue>(value).path; },
                [&](const StructSlot& s) {
                    // The nested Applier has its own cursor, so names match only within this
                    // struct; passing remap_ on redirects references at any depth.
                    Applier nested(*std::get<StructValue>(value).fields, remap_);
                    s.visit(s.value, nested);
                },
                [&](const ListSlot& l) {
                    const auto& elements = std::get<ListValue>(value).elements;
                    // Resizing comes first so that every index visited below exists. It also drops
                    // surplus elements: a target of five given a source of two ends with two.
                    l.resize(l.list, elements.size());
                    for (size_t i = 0; i < elements.size(); ++i) {
                        Applier element(elements[i], remap_);
                        l.visitElement(l.list, i, element);
                    }
                },
            },
            slot);
    }

    const Entries& entries_;
    const FieldCopier::Remap* remap_;
    size_t cursor_ = 0;
};

}  // namespace

void FieldCopier::CopyFields(const std::function<void(FieldVisitor&)>& visitSource,
                             const std::function<void(FieldVisitor&)>& visitTarget, const Remap* remap) {
    // The source is read completely before the first write, so both visits may even reach the same
    // object.
    Snapshot snapshot;
    visitSource(snapshot);
    Applier applier(snapshot.entries, remap);
    visitTarget(applier);
}

}  // namespace engine
