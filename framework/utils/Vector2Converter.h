#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Orvik::Core::Utils {

// Writes a vector as {"x", "y"} and reads it back; reading a malformed object throws nlohmann::json::exception.
class Vector2Converter {
public:
    static nlohmann::json Write(const glm::vec2& value) {
        nlohmann::json json = nlohmann::json::object();
        json["x"] = value.x;
        json["y"] = value.y;
        return json;
    }
    static glm::vec2 Read(const nlohmann::json& json) {
        glm::vec2 value{};
        value.x = json.at("x").get<float>();
        value.y = json.at("y").get<float>();
        return value;
    }
};

}  // namespace Orvik::Core::Utils
