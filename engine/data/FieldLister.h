#pragma once

#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace engine {

// The names of an object's fields, in order; fields of nested structs as "outer.inner".
class FieldLister : public FieldVisitor {
public:
    void Visit(std::string_view name, const FieldSlot& slot) override;
    const std::vector<std::string>& Names() const { return names_; }

    template <class T>
    static std::vector<std::string> List(T& target) {
        FieldLister lister;
        target.Fields(lister);
        return lister.Names();
    }

private:
    std::string prefix_;
    std::vector<std::string> names_;
};

}  // namespace engine
