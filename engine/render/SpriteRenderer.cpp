/*
 * Visits the sprite's fields after the material slots and gives its box.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    RendererFields(v);
    v.Field("sprite", sprite_);
    v.Field("color", color_);
    v.Field("flipX", flipX_);
    v.Field("flipY", flipY_);
}

Bounds SpriteRenderer::LocalBounds() const {
    // Without a sprite path the box is a default one; flips and colour do not affect it.
    if (sprite_.empty()) return {};
    return Bounds(glm::vec3(0.f), glm::vec3(1.f, 1.f, 0.f));
}

}  // namespace engine
