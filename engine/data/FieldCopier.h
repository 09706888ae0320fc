#pragma once

#include "engine/data/FieldVisitor.h"

#include <functional>
#include <unordered_map>

namespace engine {

// Copies field values from one object to another of the same class (Instantiate uses it).
// A reference to an object listed in `remap` is redirected to its counterpart (the clone of a
// copied hierarchy); any other reference keeps pointing at the same object.
class FieldCopier {
public:
    using Remap = std::unordered_map<const Object*, Object*>;

    template <class T>
    static void Copy(T& source, T& target, const Remap* remap = nullptr) {
        CopyFields([&](FieldVisitor& v) { source.Fields(v); }, [&](FieldVisitor& v) { target.Fields(v); }, remap);
    }
    static void CopyFields(const std::function<void(FieldVisitor&)>& visitSource,
                           const std::function<void(FieldVisitor&)>& visitTarget, const Remap* remap);
};

}  // namespace engine
