/*
 * Passes the mask's one setting to the field visitor.
 */
#include "engine/ui/Mask.h"

#include "engine/data/FieldVisitor.h"

namespace engine::ui {

void Mask::Fields(FieldVisitor& visitor) { visitor.Field("showMaskGraphic", showMaskGraphic_); }

}  // namespace engine::ui
