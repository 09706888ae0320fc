/*
 * Builds the settings from a JSON file in steps that each fall back to defaults, so the caller
 * gets a complete object even when the file is missing or malformed. LoadDefault passes the
 * project path to LoadFile, which parses the text and hands it to FromJson. Problems are logged,
 * not returned.
 */
#include "sdk/remoteconfig/RemoteConfigSettings.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include <iterator>

#include <fstream>

namespace sdk {
namespace {

std::string ResourcesDir() { return std::string(ZESTO_CONTENT_DIR) + "/Resources"; }

// A missing member is passed over silently and a mistyped one is logged; both leave target as it
// was. The check runs before get, which would throw on text where a number is wanted. Fractions
// are cut for an int target: 2048.5 becomes 2048.
template <class T, class Check>
void Read(const nlohmann::json& json, const char* name, T& target, Check isKind, const std::string& source) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!isKind(*it)) {
        engine::Log::Error("{}: \"{}\" has the wrong kind of value; keeping the default", source, name);
        return;
    }
    target = it->template get<T>();
}

}  // namespace

RemoteConfigSettings RemoteConfigSettings::FromJson(const nlohmann::json& document, const std::string& sourceName) {
    RemoteConfigSettings s;
    // A settings asset wraps the members: {"type": ..., "fields": {...}}.
    const bool isAsset = document.is_object() && document.contains("fields") && document["fields"].is_object();
    const nlohmann::json& json = isAsset ? document["fields"] : document;
    if (!json.is_object()) {
        engine::Log::Error("{}: remote config settings must be a JSON object; using defaults", sourceName);
        return s;
    }
    auto isString = [](const nlohmann::json& j) { return j.is_string(); };
    auto isNumber = [](const nlohmann::json& j) { return j.is_number(); };
    auto isBool = [](const nlohmann::json& j) { return j.is_boolean(); };
    Read(json, "valuesFile", s.valuesFile, isString, sourceName);
    Read(json, "url", s.url, isString, sourceName);
    Read(json, "timeoutSeconds", s.timeoutSeconds, isNumber, sourceName);
    Read(json, "maxReplyBytes", s.maxReplyBytes, isNumber, sourceName);
    Read(json, "fetchDelaySeconds", s.fetchDelaySeconds, isNumber, sourceName);
    Read(json, "failFetch", s.failFetch, isBool, sourceName);
    // Read as text first. It stays empty when the member is absent or mistyped, and Available then
    // stands.
    std::string status;
    Read(json, "dependencyStatus", status, isString, sourceName);
    if (!status.empty()) {
        if (auto parsed = ParseDependencyStatus(status)) {
            s.dependencyStatus = *parsed;
        } else {
            engine::Log::Error("{}: unknown dependencyStatus \"{}\"; keeping Available", sourceName, status);
        }
    }
    // Ranges are checked after reading, and the bad number is logged before it is replaced: a
    // delay of -2 is reported, then becomes 0.
    if (s.fetchDelaySeconds < 0.f) {
        engine::Log::Error("{}: fetchDelaySeconds {} is negative; using 0", sourceName, s.fetchDelaySeconds);
        s.fetchDelaySeconds = 0.f;
    }
    if (s.timeoutSeconds <= 0.f) {
        engine::Log::Error("{}: timeoutSeconds {} is not positive; using 10", sourceName, s.timeoutSeconds);
        s.timeoutSeconds = 10.f;
    }
    if (s.maxReplyBytes <= 0) {
        engine::Log::Error("{}: maxReplyBytes {} is not positive; using {}", sourceName, s.maxReplyBytes,
                           RemoteConfigSettings::kDefaultMaxReplyBytes);
        s.maxReplyBytes = RemoteConfigSettings::kDefaultMaxReplyBytes;
    }
    // Scans the same object the members were read from, so an asset's outer "type" is not
    // reported, while in a bare object it would be.
    for (auto& [key, value] : json.items()) {
        static const char* known[] = {"valuesFile", "url", "timeoutSeconds", "maxReplyBytes", "fetchDelaySeconds",
                                      "failFetch", "dependencyStatus"};
        bool found = false;
        for (auto* k : known) found = found || key == k;
        if (!found) engine::Log::Warning("{}: unknown remote config setting \"{}\" ignored", sourceName, key);
    }
    return s;
}

RemoteConfigSettings RemoteConfigSettings::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("Remote config settings file {} cannot be read; using defaults", path);
        return {};
    }
    // The braces keep this a variable; with parentheses it could be parsed as a function
    // declaration.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto json = engine::JsonText::TryParse(text, "Remote config settings file " + path, error);
    if (!json) {
        engine::Log::Error("Remote config settings file {} is {}; using defaults", path, error);
        return {};
    }
    return FromJson(*json, path);
}

std::string RemoteConfigSettings::DefaultPath() { return ResourcesDir() + "/Sdk/RemoteConfigSettings.asset"; }

RemoteConfigSettings RemoteConfigSettings::LoadDefault() { return LoadFile(DefaultPath()); }

// "a/b.json" becomes the Resources directory plus "/a/b.json", and a leading slash marks a path
// used as it is. An empty name stays empty, which RemoteConfig takes as a project without server
// values.
std::string RemoteConfigSettings::ResolvedValuesFile() const {
    if (valuesFile.empty() || valuesFile.front() == '/') return valuesFile;
    return ResourcesDir() + "/" + valuesFile;
}

}  // namespace sdk
