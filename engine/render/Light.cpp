/*
 * Passes the light's stored values to a field visitor and takes its direction from the object's
 * transform, so turning the object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("ambient", ambient);
}

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace engine
