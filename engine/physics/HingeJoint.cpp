/*
 * Adds an optional angle range to a joint, read after the base joint's fields and applied by
 * rejoining the world through Changed.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <cmath>

namespace engine {

void HingeJoint::Fields(FieldVisitor& v) {
    Joint::Fields(v);
    v.Field("useLimits", useLimits_);
    v.Field("minLimit", minLimit_);
    v.Field("maxLimit", maxLimit_);
}

void HingeJoint::SetLimits(bool useLimits, float minDegrees, float maxDegrees) {
    // Checked even when useLimits is false; a refused call leaves all three fields as they were.
    if (!std::isfinite(minDegrees) || !std::isfinite(maxDegrees)) {
        Log::Error("HingeJoint on '{}': limits must be finite; they are ignored", GetGameObject().Name());
        return;
    }
    useLimits_ = useLimits;
    minLimit_ = minDegrees;
    maxLimit_ = maxDegrees;
    Changed();
}

}  // namespace engine
