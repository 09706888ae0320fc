#pragma once

#include "engine/physics/ContactPoint.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a contact callback receives, seen from the receiver: `collider` is the other collider and
// `relativeVelocity` is the other body's velocity minus the receiver's, as they met. The pointers
// are valid during the callback only.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // the receiver's own collider in this contact
    Rigidbody* rigidbody = nullptr;    // the other collider's body, null for a static collider
    glm::vec3 relativeVelocity{0.f};
    std::vector<ContactPoint> contacts;  // empty on exit

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    size_t ContactCount() const { return contacts.size(); }
    // The i-th contact point; the first one when i is out of range (a zero point when none).
    ContactPoint GetContact(size_t i) const;
};

}  // namespace engine
