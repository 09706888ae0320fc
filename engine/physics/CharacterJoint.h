#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint for ragdoll bones: the bone swings inside a cone around `Axis` and twists about
// it within limits. Angles are in degrees: the swing limits are half-angles of the cone about
// `swingAxis` and about the axis across both, the twist limit is either way about `Axis`.
class CharacterJoint : public Joint {
public:
    void Fields(FieldVisitor& v) override;

    glm::vec3 SwingAxis() const { return swingAxis_; }
    void SetSwingAxis(const glm::vec3& axis);
    float Swing1Limit() const { return swing1Limit_; }
    float Swing2Limit() const { return swing2Limit_; }
    float TwistLimit() const { return twistLimit_; }
    void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

private:
    glm::vec3 swingAxis_{0.f, 1.f, 0.f};
    float swing1Limit_ = 40.f;
    float swing2Limit_ = 40.f;
    float twistLimit_ = 20.f;
};

}  // namespace engine
