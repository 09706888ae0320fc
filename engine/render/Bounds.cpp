#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    const glm::vec3 lo = glm::min(min, max);
    const glm::vec3 hi = glm::max(min, max);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 lo = Min();
    const glm::vec3 hi = Max();
    return glm::all(glm::greaterThanEqual(point, lo)) && glm::all(glm::lessThanEqual(point, hi));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Centre moved by the matrix, extents by the absolute linear part: the tight box around
    // the eight moved corners.
    const glm::vec3 centre = glm::vec3(matrix * glm::vec4(center, 1.f));
    const glm::mat3 linear(matrix);
    glm::vec3 half(0.f);
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(linear[axis]) * extents[axis];
    Bounds out;
    out.center = centre;
    out.extents = half;
    return out;
}

}  // namespace engine
