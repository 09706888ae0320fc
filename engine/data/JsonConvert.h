#pragma once

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace engine {

// Strict conversions between JSON values and field types: each returns false (leaving `out`
// as it was) when the value has the wrong shape.
class JsonConvert {
public:
    static bool ToBool(const nlohmann::json& j, bool& out);
    static bool ToInt64(const nlohmann::json& j, int64_t& out);
    static bool ToInt(const nlohmann::json& j, int& out);
    static bool ToDouble(const nlohmann::json& j, double& out);
    static bool ToFloat(const nlohmann::json& j, float& out);
    // [x, y] or {"x", "y"}
    static bool ToVec2(const nlohmann::json& j, glm::vec2& out);
    // [x, y, z] or {"x", "y", "z"}
    static bool ToVec3(const nlohmann::json& j, glm::vec3& out);
    // [x, y, z, w], {"x", "y", "z", "w"} or a colour {"r", "g", "b", "a"} (a missing "a" is 1).
    static bool ToVec4(const nlohmann::json& j, glm::vec4& out);
    // Euler degrees [x, y, z] / {"x", "y", "z"}, or a raw quaternion {"x", "y", "z", "w"}.
    static bool ToQuat(const nlohmann::json& j, glm::quat& out);

    static nlohmann::json FromVec2(const glm::vec2& v) { return {v.x, v.y}; }
    static nlohmann::json FromVec3(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static nlohmann::json FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    // As euler degrees.
    static nlohmann::json FromQuat(const glm::quat& q);

    // "string", "number", "array", ... for messages.
    static std::string TypeOf(const nlohmann::json& j);
};

}  // namespace engine
