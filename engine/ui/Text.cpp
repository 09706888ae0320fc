/*
 * Hands the text's settings to the field visitor, then runs the sizes through their setters,
 * because the visitor reaches the members directly and would otherwise get round the limits those
 * setters keep.
 */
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
    v.Field("supportRichText", supportRichText_);
    v.Field("horizontalOverflow", horizontalOverflow_, {"Wrap", "Overflow"});
    v.Field("resizeTextForBestFit", bestFit_);
    v.Field("resizeTextMinSize", minSize_);
    v.Field("resizeTextMaxSize", maxSize_);
    SetFontSize(fontSize_);
    SetResizeTextSizes(minSize_, maxSize_);
}

void Text::SetResizeTextSizes(int minSize, int maxSize) {
    // The minimum is settled first because the maximum is compared with the corrected one: (0, -5)
    // gives 1 and 1.
    minSize_ = minSize < 1 ? 1 : minSize;
    maxSize_ = maxSize < minSize_ ? minSize_ : maxSize;
}

}  // namespace engine::ui
