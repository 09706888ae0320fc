/*
 * Looks up the MeshFilter anew on each call and caches nothing, so a mesh set on the filter shows
 * in the next GetMesh or LocalBounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
    return GetGameObject().GetComponent<MeshFilter>();
}

const Mesh* MeshRenderer::GetMesh() const {
    const MeshFilter* filter = Filter();
    // Points into the filter, which keeps ownership.
    return filter ? &filter->GetMesh() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds{};
}

}  // namespace engine
