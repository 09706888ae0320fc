#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Orvik::Core::Utils {

// Writes a vector as {"x", "y", "z", "w"} and reads it back; reading a malformed object throws nlohmann::json::exception.
class Vector4Converter {
public:
    static nlohmann::json Write(const glm::vec4& value) {
        nlohmann::json json = nlohmann::json::object();
        json["x"] = value.x;
        json["y"] = value.y;
        json["z"] = value.z;
        json["w"] = value.w;
        return json;
    }
    static glm::vec4 Read(const nlohmann::json& json) {
        glm::vec4 value{};
        value.x = json.at("x").get<float>();
        value.y = json.at("y").get<float>();
        value.z = json.at("z").get<float>();
        value.w = json.at("w").get<float>();
        return value;
    }
};

}  // namespace Orvik::Core::Utils
