#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box: a centre and half its size along each axis.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    Bounds() = default;
    Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(glm::abs(size) * 0.5f) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 Size() const { return extents * 2.f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    // True when the box has no size along any axis.
    bool IsEmpty() const { return extents == glm::vec3(0.f); }

    // Grows the box to hold the point or the other box.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const glm::vec3& point) const;

    // The axis-aligned box around this box's eight corners moved by `matrix`.
    Bounds Transformed(const glm::mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
