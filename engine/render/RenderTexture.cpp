/*
 * Visits the texture's size and keeps both sides at least 1.
 */
#include "engine/render/RenderTexture.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void RenderTexture::Fields(FieldVisitor& v) {
    v.Field("width", width_);
    v.Field("height", height_);
    // Runs after the visit, so a 0 or negative value it wrote becomes 1.
    if (width_ < 1) width_ = 1;
    if (height_ < 1) height_ = 1;
}

}  // namespace engine
