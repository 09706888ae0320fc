#pragma once

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace engine::anim {

struct AnimatorLayer {
    std::string name = "Base Layer";
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // How much the layer counts over the ones before it (0 to 1); the drawing back-end blends
    // by it, and events fire whatever it is.
    float defaultWeight = 1.f;

    // Resolved when the controller loads.
    int defaultStateIndex = 0;

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("defaultState", defaultState);
        v.Field("states", states);
        v.Field("transitions", transitions);
        v.Field("defaultWeight", defaultWeight);
    }

    int FindState(const std::string& stateName) const {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine::anim
