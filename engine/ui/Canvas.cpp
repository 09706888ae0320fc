/*
 * Keeps one shared list of enabled canvases and works out from the parent chain which ones are
 * roots. Enabling appends a canvas with a new, higher sequence number, so switching one off and on
 * moves it to the end.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t nextSequence = 0;
};
Registry& R() {
    static Registry registry;
    return registry;
}
}  // namespace

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // The first canvas enabled gets 1, which leaves 0 for one never enabled.
    enableSequence_ = ++R().nextSequence;
    R().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(R().canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent and does not check whether a canvas found there is enabled.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

bool Canvas::IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }

std::vector<Canvas*> Canvas::EnabledCanvases() {
    // Dead references go first because the loop below dereferences each entry unchecked.
    std::erase_if(R().canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (auto& c : R().canvases) {
        if (c->IsActiveAndEnabled()) out.push_back(c.Get());
    }
    return out;
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("sortOrder", sortOrder_);
    v.Field("overrideSorting", overrideSorting_);
}

}  // namespace engine::ui
