#include "engine/ui/RawImage.h"

#include "engine/video/VideoRenderTarget.h"

namespace engine::ui {

void RawImage::Fields(FieldVisitor& visitor) { GraphicFields(visitor); }

}  // namespace engine::ui
