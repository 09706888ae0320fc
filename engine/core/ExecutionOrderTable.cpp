/*
 * Finds an order by the full type name, then by the part after the last "::": "game::ui::Hud"
 * falls back to "Hud", then to 0.
 */
#include "engine/core/ExecutionOrderTable.h"

namespace engine {

int ExecutionOrderTable::Get(const std::string& typeName) const {
    if (auto it = orders_.find(typeName); it != orders_.end()) return it->second;
    const size_t colon = typeName.rfind("::");
    if (colon != std::string::npos) {
        if (auto it = orders_.find(typeName.substr(colon + 2)); it != orders_.end()) return it->second;
    }
    return 0;
}

}  // namespace engine
