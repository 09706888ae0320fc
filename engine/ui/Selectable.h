#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Base of the controls a player operates. A control that is not interactable still takes the
// hit (it blocks what is behind it) but ignores it.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Its own flag, active and enabled, and every canvas group above lets it interact.
    bool IsInteractable() const;

protected:
    void SelectableFields(FieldVisitor& visitor);

private:
    bool interactable_ = true;
};

}  // namespace engine::ui
