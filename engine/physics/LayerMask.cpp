/*
 * Translates between layer names and numbers with the running engine's physics settings, or with
 * default settings when no engine runs.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/physics/IPhysicsWorld.h"

namespace engine {
namespace {

const physics::PhysicsSettings& Settings() {
    static const physics::PhysicsSettings defaults;
    auto* engine = Engine::Current();
    return engine ? engine->Physics().Settings() : defaults;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Settings().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Settings().LayerName(layer); }

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        const int layer = Settings().NameToLayer(name);
        // Skipping negatives also avoids an undefined shift. Layers 0 and 3 give 1 | 8 = 9; a
        // repeated name changes nothing.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
