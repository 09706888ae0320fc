/*
 * Converts JSON to field types and refuses a value of the wrong shape or range instead of bending
 * it to fit. The vector conversions share Components, ToInt narrows the result of ToInt64, and
 * ToQuat reads euler angles through ToVec3 unless it is given a raw quaternion.
 */
#include "engine/data/JsonConvert.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

// Reads count numbers, at most four, from an array of exactly that length or from an object with
// the given keys. In an object only the first `required` keys must exist; a later one that is
// missing keeps what `out` already holds, so the caller can preload a default.
bool Components(const json& j, const char* const* keys, int count, float* out, int required) {
    // Collected here first, so that [1, 2, "x"] fails without leaving `out` half written.
    float values[4] = {0, 0, 0, 0};
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) return false;
        for (int i = 0; i < count; ++i) {
            if (!JsonConvert::ToFloat(j[i], values[i])) return false;
        }
    } else if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) {
                if (i < required) return false;
                values[i] = out[i];
                continue;
            }
            if (!JsonConvert::ToFloat(*it, values[i])) return false;
        }
    } else {
        return false;
    }
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

}  // namespace

bool JsonConvert::ToBool(const json& j, bool& out) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // 0 and 1 also pass as flags; 2 and 1.0 do not.
    if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1)) {
        out = j.get<int64_t>() == 1;
        return true;
    }
    return false;
}

bool JsonConvert::ToInt64(const json& j, int64_t& out) {
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 maximum would turn negative in the cast.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<int64_t>();
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is a fine integer; 3.5 is not. The bounds keep the cast defined.
        const double d = j.get<double>();
        // NaN fails the first test, as it never equals itself.
        if (std::trunc(d) != d || d < -9.2e18 || d > 9.2e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

bool JsonConvert::ToInt(const json& j, int& out) {
    int64_t wide = 0;
    if (!ToInt64(j, wide)) return false;
    // 3000000000 fits in 64 bits but is refused here instead of wrapping.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

bool JsonConvert::ToDouble(const json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool JsonConvert::ToFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // 1e39 is refused, since a float cannot hold it.
    if (std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonConvert::ToVec2(const json& j, glm::vec2& out) {
    static const char* const keys[] = {"x", "y"};
    return Components(j, keys, 2, &out.x, 2);
}

bool JsonConvert::ToVec3(const json& j, glm::vec3& out) {
    static const char* const keys[] = {"x", "y", "z"};
    return Components(j, keys, 3, &out.x, 3);
}

bool JsonConvert::ToVec4(const json& j, glm::vec4& out) {
    if (j.is_object() && j.contains("r")) {
        static const char* const keys[] = {"r", "g", "b", "a"};
        // Alpha starts at 1 in a local, so {"r": 1, "g": 0, "b": 0} gives (1, 0, 0, 1) whatever
        // alpha the field had before.
        glm::vec4 colour(0.f, 0.f, 0.f, 1.f);
        if (!Components(j, keys, 4, &colour.x, 3)) return false;
        out = colour;
        return true;
    }
    static const char* const keys[] = {"x", "y", "z", "w"};
    return Components(j, keys, 4, &out.x, 4);
}

bool JsonConvert::ToQuat(const json& j, glm::quat& out) {
    // The "w" key is what tells a raw quaternion from euler angles in object form.
    if (j.is_object() && j.contains("w")) {
        static const char* const keys[] = {"x", "y", "z", "w"};
        float v[4] = {0, 0, 0, 1};
        if (!Components(j, keys, 4, v, 4)) return false;
        // The constructor takes w first, while the keys put it last.
        const glm::quat q(v[3], v[0], v[1], v[2]);
        // A quaternion of almost no length has no direction to normalise. Other lengths are
        // accepted, so w = 2 with the rest zero becomes the identity.
        if (glm::length(q) < 1e-6f) return false;
        out = glm::normalize(q);
        return true;
    }
    glm::vec3 euler(0.f);
    if (!ToVec3(j, euler)) return false;
    out = Transform::FromEuler(euler);
    return true;
}

json JsonConvert::FromQuat(const glm::quat& q) { return FromVec3(Transform::ToEuler(q)); }

std::string JsonConvert::TypeOf(const json& j) {
    // The library calls every number "number"; naming integers apart lets a message tell 3 from
    // 3.5.
    if (j.is_number_integer()) return "integer";
    if (j.is_number_float()) return "number";
    return j.type_name();
}

}  // namespace engine
