#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::anim {

class AnimatorController;

// Controllers one engine has loaded, by path; animators share them.
struct AnimatorControllerCache {
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

}  // namespace engine::anim
