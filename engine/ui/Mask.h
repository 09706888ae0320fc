#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips what is drawn below its object (its children, theirs, ...) to its object's rect, as
// scroll views and pagers need. With showMaskGraphic off, the object's own graphic is not drawn.
class Mask : public Component {
public:
    void Fields(FieldVisitor& visitor) override;

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
