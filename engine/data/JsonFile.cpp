/*
 * Reads the whole file as bytes and passes it to JsonText::TryParse, which hands back the reason
 * for a failure as text, so that a bad file gets one error line here, naming its purpose and path.
 */
#include "engine/data/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

#include <fmt/format.h>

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
    std::string error;
    auto value = JsonText::TryParse(text, fmt::format("{} file '{}'", what, file.string()), error);
    if (!value) Log::Error("Malformed {} file '{}': {}", what, file.string(), error);
    return value;
}

}  // namespace engine
