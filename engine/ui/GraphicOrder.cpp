/*
 * Flattens the canvas hierarchy into one draw list: the sorting roots are picked and sorted, then
 * Visit walks each root's objects depth first, appending to a shared vector. The list is built
 * afresh on each call and holds raw Graphic pointers it does not own.
 */
#include "engine/ui/GraphicOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {
namespace {
void Visit(GameObject& object, const GameObject& root, int sortOrder, std::vector<GraphicOrder::Entry>& out) {
    if (!object.ActiveInHierarchy()) return;
    // The root skips this test: it may override sorting itself, and would then list nothing.
    if (&object != &root) {
        // A nested canvas with its own sorting is drawn as a layer of its own.
        for (auto* canvas : object.GetComponents<Canvas>()) {
            // Returning drops the whole subtree, not just this object, from the current root's
            // layer.
            if (canvas->OverrideSorting()) return;
        }
    }
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsVisibleOnCanvas()) out.push_back({graphic, sortOrder});
    }
    for (Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), root, sortOrder, out);
}
}  // namespace

std::vector<GraphicOrder::Entry> GraphicOrder::Collect() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (canvas->IsSortingRoot()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
    std::vector<Entry> out;
    for (Canvas* canvas : roots) Visit(canvas->GetGameObject(), canvas->GetGameObject(), canvas->SortOrder(), out);
    return out;
}

}  // namespace engine::ui
