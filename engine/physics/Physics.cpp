/*
 * Checks the arguments of gameplay's physics calls and passes them to the running engine's world,
 * looked up afresh on each call. Bad input is logged and then ignored or answered with an empty
 * result, which keeps the interface's rule that worlds receive finite values. With no engine,
 * queries find nothing and setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/IPhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

physics::IPhysicsWorld* World() {
    auto* engine = Engine::Current();
    return engine ? &engine->Physics() : nullptr;
}

bool ValidSphere(const char* query, const glm::vec3& center, float radius) {
    if (Finite(center) && std::isfinite(radius) && radius >= 0.f) return true;
    Log::Error("Physics.{}: centre and radius must be finite and the radius zero or more; nothing is found", query);
    return false;
}

}  // namespace

glm::vec3 Physics::Gravity() {
    auto* world = World();
    // Without an engine this is the gravity of default-built settings, not zero.
    return world ? world->Settings().gravity : physics::PhysicsSettings().gravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (!Finite(gravity)) {
        Log::Error("Physics.gravity: not finite; it is ignored");
        return;
    }
    if (auto* world = World()) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!physics::PhysicsSettings::IsValidLayer(layer1) || !physics::PhysicsSettings::IsValidLayer(layer2)) {
        Log::Error("Physics.IgnoreLayerCollision: layers {} and {} must be 0 to 31", layer1, layer2);
        return;
    }
    if (auto* world = World()) world->SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* world = World();
    // The settings hold which layers collide, the opposite of what is asked here, hence the
    // negation. With no engine no pair counts as ignored.
    return world ? !world->Settings().LayersCollide(layer1, layer2) : false;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    // Only NaN is refused for the distance: infinity passes and is cut to kLongestCast below.
    // ValidSphere logs its own message, so a call with both a bad sphere and a bad direction logs
    // two.
    if (!ValidSphere("SphereCastAll", origin, radius) || !Finite(direction) || std::isnan(maxDistance)) {
        if (!Finite(direction) || std::isnan(maxDistance))
            Log::Error("Physics.SphereCastAll: direction and distance must be finite; nothing is found");
        return {};
    }
    const float length = glm::length(direction);
    // A direction this short cannot be normalised, and a cast of no length returns nothing, even
    // where the sphere already overlaps something. Neither is logged.
    if (length < 1e-12f || maxDistance <= 0.f) return {};
    // An endless cast reaches far enough for any level.
    constexpr float kLongestCast = 1.0e5f;
    auto* world = World();
    if (!world) return {};
    // The direction is made unit length so that maxDistance is a plain distance: (0, 0, 2) with 10
    // travels 10, not 20.
    return world->SphereCastAll(origin, radius, direction / length, std::min(maxDistance, kLongestCast), layerMask,
                                triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!ValidSphere("OverlapSphere", center, radius)) return out;
    if (auto* world = World()) world->OverlapSphere(center, radius, layerMask, triggers, out);
    return out;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    const std::vector<Collider*> found = OverlapSphere(center, radius, layerMask, triggers);
    // The full search runs first and only the copy is limited. Five found with room for three
    // writes three and returns 3; slots past the count keep their old contents.
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i) results[i] = found[i];
    return static_cast<int>(count);
}

}  // namespace engine
