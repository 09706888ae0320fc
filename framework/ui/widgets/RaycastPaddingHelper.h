#pragma once

#include "engine/core/Component.h"

namespace Orvik::Core::Ui::Widgets {

// Marks a UI image whose raycast area is padded in the template; it needs an Image and a
// RectTransform on its object (added when missing) and has no behaviour of its own.
class RaycastPaddingHelper : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Orvik::Core::Ui::Widgets
