/*
 * Visits the base renderer's material slots first, then its own mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
    RendererFields(v);
    v.Field("mesh", mesh_);
}

}  // namespace engine
