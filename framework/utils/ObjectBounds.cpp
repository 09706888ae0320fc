/*
 * Merges the world boxes of the renderers under an object, passing over those without a shaped
 * mesh.
 */
#include "framework/utils/ObjectBounds.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Orvik::Core::Utils {

engine::Bounds ObjectBounds::Calculate(const engine::GameObject& root) {
    engine::Bounds result;
    bool any = false;
    for (const engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Mesh* mesh = renderer->GetMesh();
        if (!mesh || !mesh->HasShape()) continue;
        const engine::Bounds box = renderer->GetBounds();
        if (box.IsEmpty()) continue;
        // The first box replaces the default one; encapsulating it instead would pull the origin
        // into the result.
        if (any) result.Encapsulate(box);
        else result = box;
        any = true;
    }
    return result;
}

}  // namespace Orvik::Core::Utils
