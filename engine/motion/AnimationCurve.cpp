/*
 * Stores keyframes sorted by time and evaluates them as a piecewise cubic Hermite curve. The
 * factories and FromJson all go through the constructor, which drops non-finite keys and sorts the
 * rest; AddKey keeps the same two rules. Evaluate depends on that order for its binary search, and
 * clamps to the first and last values outside the keys' range.
 */
#include "engine/motion/AnimationCurve.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

bool IsFiniteKey(const Keyframe& k) { return std::isfinite(k.time) && std::isfinite(k.value); }

// Blends the two values and tangents with the cubic Hermite weights. With flat tangents from 0 to
// 1, a quarter of the way along gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float span = k1.time - k0.time;
    if (span <= 0.f) return k1.value;
    // Tangents are slopes per unit of time; multiplying by the span fits them to s, which runs
    // from 0 to 1.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    // An infinite tangent marks a stepped segment: it holds the first key's value until the next
    // key's time.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.f * s3 - 3.f * s2 + 1.f) * k0.value + (s3 - 2.f * s2 + s) * m0 + (-2.f * s3 + 3.f * s2) * k1.value +
           (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    keys_.reserve(keys.size());
    for (const auto& key : keys) {
        if (!IsFiniteKey(key)) {
            Log::Error("AnimationCurve: key with a non-finite time or value skipped");
            continue;
        }
        keys_.push_back(key);
    }
    // A stable sort keeps keys with equal times in the order given, which decides the values on
    // either side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 10) the slope is 5, and equal tangents at both ends make the cubic a
    // straight line. Equal times would divide by zero, so they get slope 0.
    const float slope = span != 0.f ? (valueEnd - valueStart) / span : 0.f;
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.f, 0.f}, {timeEnd, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    if (!json.is_array()) {
        Log::Error("AnimationCurve: expected an array of keys, got {}", json.type_name());
        return {};
    }
    std::vector<Keyframe> keys;
    keys.reserve(json.size());
    size_t index = 0;
    for (const auto& item : json) {
        // Taken before any skip, so messages give the position in the JSON array, not in the
        // resulting key list.
        const size_t at = index++;
        if (!item.is_object() || !item.contains("time") || !item["time"].is_number() || !item.contains("value") ||
            !item["value"].is_number()) {
            Log::Error("AnimationCurve: key {} needs a numeric \"time\" and \"value\"; skipped", at);
            continue;
        }
        Keyframe key;
        key.time = item["time"].get<float>();
        key.value = item["value"].get<float>();
        // A missing or null tangent quietly becomes 0; another unusable type is logged, but the
        // key is still kept.
        auto tangent = [&](const char* name) {
            auto it = item.find(name);
            if (it == item.end() || it->is_null()) return 0.f;
            // JSON has no infinity; stepped tangents travel as these two strings.
            if (it->is_string() && (*it == "Infinity" || *it == "-Infinity")) {
                return *it == "Infinity" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
            }
            if (!it->is_number()) {
                Log::Error("AnimationCurve: key {} has a non-numeric \"{}\"; using 0", at, name);
                return 0.f;
            }
            return it->get<float>();
        };
        key.inTangent = tangent("inTangent");
        key.outTangent = tangent("outTangent");
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

nlohmann::json AnimationCurve::ToJson() const {
    auto out = nlohmann::json::array();
    for (const auto& key : keys_) {
        nlohmann::json item{{"time", key.time}, {"value", key.value}};
        auto tangent = [](float v) -> nlohmann::json {
            if (std::isfinite(v)) return v;
            return v > 0.f ? "Infinity" : "-Infinity";
        };
        item["inTangent"] = tangent(key.inTangent);
        item["outTangent"] = tangent(key.outTangent);
        out.push_back(std::move(item));
    }
    return out;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. The two clamps above guarantee that it exists
    // and has a key before it; among keys sharing a time, the last one starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    if (!IsFiniteKey(key)) {
        Log::Error("AnimationCurve: key with a non-finite time or value not added");
        // The old size is no valid index here, so a caller can tell that nothing was added.
        return keys_.size();
    }
    // A key with an already used time goes after the existing ones, matching the constructor's
    // stable order.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    const auto index = at - keys_.begin();  // insert may reallocate
    keys_.insert(at, key);
    return static_cast<size_t>(index);
}

}  // namespace engine
