/*
 * Looks up the announcer's RectTransform and places it; mainRect stays empty until Initialize has
 * run.
 */
#include "ui/hud/BaseAnnouncer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void BaseAnnouncer::Initialize(glm::vec2 screenPosition) {
    mainRect = engine::Ref<engine::ui::RectTransform>(GetGameObject().GetComponent<engine::ui::RectTransform>());
    if (mainRect) mainRect->SetAnchoredPosition(screenPosition);
}
