#pragma once

#include "engine/anim/BlendTreeChild.h"
#include "engine/anim/BlendTreeType.h"
#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace engine::anim {

// A state's motion made of several clips weighted by one or two float parameters (a
// locomotion blend of "Forward" and "Right", a sideways blend of "Speed").
struct BlendTree {
    BlendTreeType blendType = BlendTreeType::Simple1D;
    std::string blendParameter;
    std::string blendParameterY;
    std::vector<BlendTreeChild> children;

    // Resolved when the controller loads: indices into its parameters.
    int parameterIndex = -1;
    int parameterYIndex = -1;

    void Fields(FieldVisitor& v) {
        v.Field("blendType", blendType, {"Simple1D", "SimpleDirectional2D", "FreeformDirectional2D", "FreeformCartesian2D"});
        v.Field("blendParameter", blendParameter);
        v.Field("blendParameterY", blendParameterY);
        v.Field("children", children);
    }

    bool IsEmpty() const { return children.empty(); }
    bool IsTwoDimensional() const { return blendType != BlendTreeType::Simple1D; }
    // One weight per child, summing to 1 (all 0 without children). 1D children must be in
    // ascending threshold order, as the controller sorts them.
    std::vector<float> Weights(float x, float y) const;
};

}  // namespace engine::anim
