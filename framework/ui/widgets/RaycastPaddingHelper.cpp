/*
 * Makes sure on Awake that the object has a RectTransform and an Image, adding only what is
 * missing so that existing components keep their settings.
 */
#include "framework/ui/widgets/RaycastPaddingHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvik::Core::Ui::Widgets {

void RaycastPaddingHelper::Awake() {
    if (!GetGameObject().GetComponent<engine::ui::RectTransform>()) GetGameObject().AddComponent<engine::ui::RectTransform>();
    if (!GetGameObject().GetComponent<engine::ui::Image>()) GetGameObject().AddComponent<engine::ui::Image>();
}

}  // namespace Orvik::Core::Ui::Widgets
