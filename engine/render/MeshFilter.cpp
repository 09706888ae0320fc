/*
 * Exposes the filter's mesh to the field visitor under "mesh".
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void MeshFilter::Fields(FieldVisitor& v) {
    v.Field("mesh", mesh_);
}

}  // namespace engine
