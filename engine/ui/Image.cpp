/*
 * Holds the image's fill amount within range, both when set in code and when its fields are
 * visited.
 */
#include "engine/ui/Image.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// NaN is tested first because std::clamp would pass it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

void Image::Fields(FieldVisitor& v) {
    GraphicFields(v);
    v.Field("sprite", sprite_);
    v.Field("type", type_, {"Simple", "Filled"});
    v.Field("fillMethod", fillMethod_, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    v.Field("fillAmount", fillAmount_);
    v.Field("fillOrigin", fillOrigin_);
    v.Field("fillClockwise", fillClockwise_);
    // The visitor bypasses the setter, so the range is enforced afterwards.
    SetFillAmount(fillAmount_);
}

}  // namespace engine::ui
