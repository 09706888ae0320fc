/*
 * Records each visited name behind its prefix, then descends into structs with a fresh lister, so
 * "outer" comes directly before "outer.inner".
 */
#include "engine/data/FieldLister.h"

namespace engine {

void FieldLister::Visit(std::string_view name, const FieldSlot& slot) {
    std::string full = prefix_ + std::string(name);
    names_.push_back(full);
    if (auto* s = std::get_if<StructSlot>(&slot)) {
        FieldLister nested;
        nested.prefix_ = full + ".";
        s->visit(s->value, nested);
        names_.insert(names_.end(), nested.names_.begin(), nested.names_.end());
    }
}

}  // namespace engine
