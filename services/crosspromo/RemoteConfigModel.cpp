/*
 * Parses the configuration text, finds the "features" member of its root and returns a model that
 * holds just that object. Each failure returns none with its own message in the error argument,
 * which is cleared first, so it stays empty on success.
 */
#include "services/crosspromo/RemoteConfigModel.h"

#include "engine/data/JsonText.h"

#include <algorithm>
#include <cctype>

namespace Vantreo::RemoteConfig::Model {

std::optional<RemoteConfigModel> RemoteConfigModel::Parse(std::string_view text, std::string& error) {
    error.clear();
    std::optional<nlohmann::ordered_json> parsed = engine::JsonText::ParseOrdered(text, "cross-promotion configuration");
    if (!parsed) {
        error = "the document is not JSON";
        return std::nullopt;
    }
    nlohmann::ordered_json& root = *parsed;
    if (!root.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        // The length test comes first because std::equal reads eight characters of the literal.
        // "Features" and "FEATURES" both match, and the first match decides the result.
        const bool isFeatures = key.size() == 8 && std::equal(key.begin(), key.end(), "features", [](char a, char b) {
                                    return std::tolower(static_cast<unsigned char>(a)) == b;
                                });
        if (!isFeatures) continue;
        if (!it->is_object()) {
            error = "\"features\" is not an object";
            return std::nullopt;
        }
        RemoteConfigModel model;
        // The parsed tree is local, so its subtree is moved out instead of copied.
        model.features = std::move(*it);
        return model;
    }
    error = "the document has no \"features\"";
    return std::nullopt;
}

}  // namespace Vantreo::RemoteConfig::Model
