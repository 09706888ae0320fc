#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A hinge about `Axis`; with `useLimits` the angle stays between the limits (degrees).
class HingeJoint : public Joint {
public:
    void Fields(FieldVisitor& v) override;

    bool UseLimits() const { return useLimits_; }
    float MinLimit() const { return minLimit_; }
    float MaxLimit() const { return maxLimit_; }
    void SetLimits(bool useLimits, float minDegrees, float maxDegrees);

private:
    bool useLimits_ = false;
    float minLimit_ = -45.f;
    float maxLimit_ = 45.f;
};

}  // namespace engine
