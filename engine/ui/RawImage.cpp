/*
 * Visits the common graphic fields and the texture path; the target set in code is not visited.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/FieldVisitor.h"
#include "engine/video/VideoRenderTarget.h"

namespace engine::ui {

void RawImage::Fields(FieldVisitor& visitor) {
    GraphicFields(visitor);
    visitor.Field("texture", textureAsset_);
}

}  // namespace engine::ui
