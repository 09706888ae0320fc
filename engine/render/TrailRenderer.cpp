/*
 * Ages out old trail points each frame and appends a new one once the object has moved far enough,
 * so the list runs oldest to newest and the bounds and position queries read straight from it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
    RendererFields(v);
    v.Field("time", time_);
    v.Field("minVertexDistance", minVertexDistance_);
    v.Field("emitting", emitting_);
    v.Field("startWidth", startWidth_);
    v.Field("endWidth", endWidth_);
    v.Field("startColor", startColor_);
    v.Field("endColor", endColor_);
}

void TrailRenderer::LateUpdate() {
    const double now = engine::Time::TimeSinceLevelStart();
    const double lifetime = time_;
    // Expiry comes before the emitting check, so a trail that stopped emitting still shrinks away.
    // With a lifetime of 5, a point added at 2.0 goes once the clock reaches 7.0.
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.time >= lifetime; });
    if (!emitting_) return;
    const glm::vec3 position = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance_) {
        points_.push_back({position, now});
    }
}

Bounds TrailRenderer::GetBounds() const {
    if (points_.empty()) return {};
    // Seeded from the first point, since a box begun at the origin would stretch to include it.
    Bounds out(points_.front().position, glm::vec3(0.f));
    for (const auto& p : points_) out.Encapsulate(p.position);
    return out;
}

glm::vec3 TrailRenderer::GetPosition(size_t index) const {
    if (index >= points_.size()) {
        Log::Error("TrailRenderer on '{}': point {} asked for, it has {}", Name(), index, points_.size());
        return glm::vec3(0.f);
    }
    return points_[index].position;
}

}  // namespace engine
