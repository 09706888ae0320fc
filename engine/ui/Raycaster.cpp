/*
 * Hit-tests graphics by walking the draw order backwards, so what is drawn last is met first. Both
 * queries collect the order anew, with a full canvas walk per call.
 */
#include "engine/ui/Raycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicOrder.h"

namespace engine::ui {

std::vector<RaycastResult> Raycaster::RaycastAll(const glm::vec2& screenPosition) {
    const auto order = GraphicOrder::Collect();
    std::vector<RaycastResult> out;
    // The index is signed so that it can reach -1 and end the loop, also for an empty list.
    for (int i = static_cast<int>(order.size()) - 1; i >= 0; --i) {
        Graphic* graphic = order[i].graphic;
        if (graphic->IsRaycastHit(screenPosition)) out.push_back({&graphic->GetGameObject(), graphic, order[i].sortOrder, i});
    }
    return out;
}

GameObject* Raycaster::Raycast(const glm::vec2& screenPosition) {
    const auto order = GraphicOrder::Collect();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (it->graphic->IsRaycastHit(screenPosition)) return &it->graphic->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine::ui
