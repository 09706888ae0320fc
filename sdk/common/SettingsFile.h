#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sdk {

// Reads the members of a stand-in's settings file: a settings asset ({"type", "fields"}) or a
// bare JSON object. A missing, unreadable or malformed file is logged and gives an empty
// object, so every setting keeps its default.
nlohmann::json ReadSettingsFields(const std::string& path);

// A settings file under content/Resources by its relative path ("Sdk/MediationSettings.asset").
std::string SettingsPath(const std::string& relative);

// Copies member `name` into `target` when it is present and of T's kind; a mistyped member is
// logged with the source name and leaves the default.
template <class T>
void ReadSetting(const nlohmann::json& fields, const char* name, T& target, const std::string& source);

}  // namespace sdk
