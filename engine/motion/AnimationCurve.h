#pragma once

#include "engine/motion/Keyframe.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

// Keyframed curve, cubic Hermite between keys (as editor curves are), clamped to the first
// and last key outside its range. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // An array of keys [{"time","value","inTangent","outTangent"}]; missing tangents are 0.
    // Keys without a numeric time or value are skipped with an error.
    static AnimationCurve FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; returns the index of the new key.
    size_t AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    size_t Length() const { return keys_.size(); }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
