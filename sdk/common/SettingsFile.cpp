/*
 * Reads JSON settings leniently, so bad input costs a log line and the defaults stand.
 * ReadSettingsFields returns an object on every path; ReadSetting then copies one member at a
 * time, once the IsKind overload for the target's type accepts it.
 */
#include "sdk/common/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/Content.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace sdk {

nlohmann::json ReadSettingsFields(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("Settings file {} cannot be read; using defaults", path);
        return nlohmann::json::object();
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    // A failed parse becomes JSON null, so the next test catches it together with valid JSON that
    // isn't an object.
    nlohmann::json json = engine::JsonText::TryParse(text, "Settings file " + path, error).value_or(nlohmann::json());
    if (!json.is_object()) {
        engine::Log::Error("Settings file {} is not a JSON object{}; using defaults", path,
                           error.empty() ? std::string() : " (" + error + ")");
        return nlohmann::json::object();
    }
    // Both layouts give the same result: {"fields": {"stopped": true}} and {"stopped": true}.
    if (json.contains("fields")) {
        if (json["fields"].is_object()) return json["fields"];
        engine::Log::Error("Settings file {}: \"fields\" is not an object; using defaults", path);
        return nlohmann::json::object();
    }
    return json;
}

std::string SettingsPath(const std::string& relative) { return engine::Content::Path("Resources/" + relative); }

namespace {

// The pointer is never read; its type alone picks the overload. A new setting type needs an
// overload here and an instantiation below.
bool IsKind(const nlohmann::json& j, const std::string*) { return j.is_string(); }
bool IsKind(const nlohmann::json& j, const bool*) { return j.is_boolean(); }
// Stricter than the double check: 2 passes both, 2.0 passes only as a double.
bool IsKind(const nlohmann::json& j, const int*) { return j.is_number_integer(); }
bool IsKind(const nlohmann::json& j, const double*) { return j.is_number(); }
bool IsKind(const nlohmann::json& j, const float*) { return j.is_number(); }
bool IsKind(const nlohmann::json& j, const nlohmann::json*) { return !j.is_null(); }
// An empty array passes; a single element that isn't a string rejects the whole list.
bool IsKind(const nlohmann::json& j, const std::vector<std::string>*) {
    if (!j.is_array()) return false;
    for (auto& e : j)
        if (!e.is_string()) return false;
    return true;
}

}  // namespace

template <class T>
void ReadSetting(const nlohmann::json& fields, const char* name, T& target, const std::string& source) {
    auto it = fields.find(name);
    // An absent member is normal, so it isn't logged.
    if (it == fields.end()) return;
    // Without this check get<T> would throw on some mismatches and quietly convert others, such as
    // 2.7 to the int 2.
    if (!IsKind(*it, static_cast<const T*>(nullptr))) {
        engine::Log::Error("{}: \"{}\" has the wrong kind of value; keeping the default", source, name);
        return;
    }
    target = it->template get<T>();
}

// The template's body is in this .cpp, so other files can link only against the types instantiated
// here.
template void ReadSetting<std::string>(const nlohmann::json&, const char*, std::string&, const std::string&);
template void ReadSetting<bool>(const nlohmann::json&, const char*, bool&, const std::string&);
template void ReadSetting<int>(const nlohmann::json&, const char*, int&, const std::string&);
template void ReadSetting<double>(const nlohmann::json&, const char*, double&, const std::string&);
template void ReadSetting<float>(const nlohmann::json&, const char*, float&, const std::string&);
template void ReadSetting<nlohmann::json>(const nlohmann::json&, const char*, nlohmann::json&, const std::string&);
template void ReadSetting<std::vector<std::string>>(const nlohmann::json&, const char*, std::vector<std::string>&,
                                                    const std::string&);

}  // namespace sdk
