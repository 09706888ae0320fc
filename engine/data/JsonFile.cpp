#include "engine/data/JsonFile.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <string>

namespace engine {

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string_view what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open {} file '{}'", what, file.string());
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Malformed {} file '{}': {}", what, file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace engine
