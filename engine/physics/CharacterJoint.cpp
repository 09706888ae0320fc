/*
 * Keeps a joint's swing axis and angle limits, and passes them to a FieldVisitor after the base's
 * fields. Bad input is logged and changes nothing; accepted values are stored before Changed is
 * called.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <cmath>

namespace engine {

void CharacterJoint::Fields(FieldVisitor& v) {
    Joint::Fields(v);
    v.Field("swingAxis", swingAxis_);
    v.Field("swing1Limit", swing1Limit_);
    v.Field("swing2Limit", swing2Limit_);
    v.Field("twistLimit", twistLimit_);
}

void CharacterJoint::SetSwingAxis(const glm::vec3& axis) {
    // A near-zero vector gives no usable direction: length 1e-7 is refused, 0.001 passes. The axis
    // is stored as given, not normalised.
    if (!std::isfinite(axis.x) || !std::isfinite(axis.y) || !std::isfinite(axis.z) || glm::length(axis) < 1e-6f) {
        Log::Error("CharacterJoint on '{}': the swing axis must be a finite, non-zero vector; it is ignored",
                   GetGameObject().Name());
        return;
    }
    swingAxis_ = axis;
    Changed();
}

void CharacterJoint::SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    // One non-finite angle rejects all three.
    if (!std::isfinite(swing1Degrees) || !std::isfinite(swing2Degrees) || !std::isfinite(twistDegrees)) {
        Log::Error("CharacterJoint on '{}': limits must be finite; they are ignored", GetGameObject().Name());
        return;
    }
    swing1Limit_ = swing1Degrees;
    swing2Limit_ = swing2Degrees;
    twistLimit_ = twistDegrees;
    Changed();
}

}  // namespace engine
