#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Reads and parses a JSON file; a missing or malformed file logs an error naming it.
class JsonFile {
public:
    // `what` says what the file is for ("template", "scene") in the message.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string_view what);
};

}  // namespace engine
