#pragma once

#include <string>
#include <string_view>

namespace engine::anim {

// What a layer plays now. normalizedTime counts clip lengths since the state began (1.5 is
// half way through the second loop; past 1 for a clip that holds at its end).
struct AnimatorStateInfo {
    std::string name;
    std::string fullPathName;  // "Layer.State"
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && (stateName == name || stateName == fullPathName); }
};

}  // namespace engine::anim
