/*
 * Reaches the object and transform through the other collider, which must not be null, and keeps
 * contact lookups within the list's bounds.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::GetGameObject() const { return collider->GetGameObject(); }

Transform& Collision::GetTransform() const { return collider->GetTransform(); }

ContactPoint Collision::GetContact(size_t i) const {
    if (contacts.empty()) return ContactPoint{};
    return i < contacts.size() ? contacts[i] : contacts.front();
}

}  // namespace engine
