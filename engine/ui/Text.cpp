#include "engine/ui/Text.h"

#include "engine/data/FieldVisitor.h"

namespace engine::ui {

void Text::Fields(FieldVisitor& v) {
    GraphicFields(v);
    v.Field("text", text_);
    v.Field("fontSize", fontSize_);
    v.Field("alignment", alignment_,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
             "LowerCenter", "LowerRight"});
    v.Field("font", font_);
    SetFontSize(fontSize_);
}

}  // namespace engine::ui
