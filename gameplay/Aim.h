#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/BezieCurve.h"

#include <glm/glm.hpp>

#include <vector>

// The aim preview: pooled dots along the shot curve in front of the ball, one every
// `countByDistance` of the curve's ground length, rising linearly to the curve's end height.
class Aim : public engine::Component {
public:
    // The most dots one preview shows; a spacing that would need more is cut there with an error.
    static constexpr int kMaxCircles = 500;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateAim(const BezieCurve& curve);
    // Returns every dot to the pool.
    void DisableAim();
    void SetBallTransform(engine::Transform* ballTransform) { firstTransform = ballTransform; }

    // The curve's ground-plane length, sampled at steps of t of one physics step.
    static float CalculateDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    static glm::vec3 GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float time);

    const std::vector<engine::Ref<engine::GameObject>>& ExistedCircles() const { return existedCircles; }

    float beginScale = 1.f;
    float countByDistance = 1.f;
    engine::ResourceRef<engine::GameObject> circlePrefab;
    engine::Ref<engine::Transform> firstTransform;

private:
    std::vector<engine::Ref<engine::GameObject>> existedCircles;
};
