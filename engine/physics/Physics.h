#pragma once

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Queries and settings of the running engine's physics world. Casts and overlaps see the bodies
// where their transforms are now. Layer masks have one bit per layer (LayerMask::GetMask).
class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Every hit of a sphere swept from `origin` along `direction`, nearest first. A collider the
    // sphere overlaps at the start is hit at distance 0 if the cast moves deeper into it, and not
    // if it moves out of it (a ball resting on the ground and cast upward does not hit the ground).
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As OverlapSphere, into the caller's buffer: at most results.size() colliders; returns how
    // many were written.
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
