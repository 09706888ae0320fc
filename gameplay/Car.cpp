/*
 * Measures each frame how far the car moved in the x-z plane, ignoring height, and rolls the
 * wheels about their z axis, backwards when it moves against its heading.
 */
#include "gameplay/Car.h"

#include "engine/data/FieldVisitor.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {
// Trigonometric values this small count as zero.
constexpr float kZero = 0.000001f;

// The sign of a value, with a near-zero value counting as positive.
int Sign(float value) { return value < -kZero ? -1 : 1; }
}  // namespace

void Car::Fields(engine::FieldVisitor& v) {
    v.Field("wheels", wheels);
    v.Field("speedCoefficient", speedCoefficient);
}

// Without this the first Update would count the way from the origin as travel.
void Car::Awake() { lastPosition = GetTransform().Position(); }

void Car::Update() {
    const glm::vec3 position = GetTransform().Position();
    const glm::vec2 move(position.x - lastPosition.x, position.z - lastPosition.z);
    lastPosition = position;
    const float distance = glm::length(move);
    if (distance <= 0.f) return;

    const glm::vec2 direction = move / distance;
    const float yaw = glm::radians(GetTransform().EulerAngles().y);
    // The heading is (-cos yaw, sin yaw) and only the signs on the two axes are compared: at yaw
    // 90, moving straight toward +z is forward and toward -z is backward.
    const bool forward = Sign(direction.x) == Sign(-std::cos(yaw)) && Sign(direction.y) == Sign(std::sin(yaw));
    const float angle = distance * speedCoefficient * (forward ? 1.f : -1.f);
    for (const auto& wheel : wheels) {
        if (wheel) wheel->Rotate({0.f, 0.f, angle});
    }
}
