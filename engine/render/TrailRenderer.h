#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TrailPoint.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A ribbon behind a moving object. While enabled and emitting it adds a point each frame the
// object has moved at least `minVertexDistance` from the last point; a point lives `time`
// seconds of game time. Switching the component off stops adding points and hides the trail.
class TrailRenderer : public Renderer {
public:
    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;

    // The box around the points, in world space; empty without points.
    Bounds GetBounds() const override;

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    glm::vec4 StartColor() const { return startColor_; }
    glm::vec4 EndColor() const { return endColor_; }

    // Removes every point.
    void Clear() { points_.clear(); }
    size_t PositionCount() const { return points_.size(); }
    // The origin (with an error) when out of range.
    glm::vec3 GetPosition(size_t index) const;
    const std::vector<TrailPoint>& Points() const { return points_; }

private:
    float time_ = 5.f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 1.f;
    float endWidth_ = 1.f;
    glm::vec4 startColor_{1.f, 1.f, 1.f, 1.f};
    glm::vec4 endColor_{1.f, 1.f, 1.f, 1.f};

    std::vector<TrailPoint> points_;
};

}  // namespace engine
