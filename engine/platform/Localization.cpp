/*
 * Answers texts by term from one process-wide table filled from JSON. Lookups and language calls
 * first go through EnsureLoaded, which reads the default file if nothing was loaded since the
 * start or the last Reset. Load reads a file and hands its contents to LoadFromString, which
 * replaces the whole table. A failed load still counts as loaded, so lookups then answer the terms
 * themselves instead of trying the file again.
 */
#include "engine/platform/Localization.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

struct Table {
    bool loaded = false;
    std::vector<std::string> languages;
    // Term to language to text. std::less<> lets a string_view be looked up without building a
    // string first.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms;
    std::string current;
    // Terms already warned about, so that a lookup repeated every frame logs one line.
    std::set<std::string, std::less<>> warned;
};

Table& Current() {
    static Table table;
    return table;
}

void EnsureLoaded() {
    if (!Current().loaded) Localization::Load(Content::Path("Localization/terms.json"));
}

void WarnOnce(std::string_view term, std::string_view message) {
    Table& t = Current();
    if (t.warned.find(term) != t.warned.end()) return;
    t.warned.emplace(term);
    Log::Warning("Localization term '{}' {}", term, message);
}

}  // namespace

bool Localization::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Current() = Table{};
        Current().loaded = true;
        Log::Error("Localization file {} could not be read; terms answer their own names", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadFromString(text.str(), path);
}

bool Localization::LoadFromString(std::string_view json, std::string_view sourceName) {
    // Taken before the table is replaced, so that a reload can keep the chosen language.
    const std::string previousLanguage = Current().current;
    Current() = Table{};
    Table& t = Current();
    t.loaded = true;

    const nlohmann::json root = JsonText::Parse(json, fmt::format("Localization file {}", sourceName)).value_or(nlohmann::json());
    if (!root.is_object() || !root.contains("languages") || !root["languages"].is_array() ||
        !root.contains("terms") || !root["terms"].is_object()) {
        Log::Error("Localization file {} is not a terms table (needs \"languages\" and \"terms\"); "
                   "terms answer their own names",
                   sourceName);
        return false;
    }
    for (const auto& language : root["languages"]) {
        if (language.is_string()) {
            t.languages.push_back(language.get<std::string>());
        } else {
            Log::Warning("Localization file {}: a language that is not a string was skipped", sourceName);
        }
    }
    for (const auto& [term, texts] : root["terms"].items()) {
        if (!texts.is_object()) {
            Log::Warning("Localization file {}: term '{}' is not an object of texts and was skipped", sourceName, term);
            continue;
        }
        // The entry is made even if none of its texts is a string: HasTerm then answers true while
        // Get answers the term itself.
        auto& entry = t.terms[term];
        for (const auto& [language, value] : texts.items()) {
            if (value.is_string()) entry[language] = value.get<std::string>();
        }
    }
    // With "French" chosen, a reload that lists English and French stays on French; one that lists
    // only English goes to English.
    const bool keep = std::find(t.languages.begin(), t.languages.end(), previousLanguage) != t.languages.end();
    t.current = keep ? previousLanguage : (t.languages.empty() ? std::string() : t.languages.front());
    return true;
}

std::string Localization::Get(std::string_view term) {
    EnsureLoaded();
    Table& t = Current();
    auto it = t.terms.find(term);
    if (it == t.terms.end()) {
        WarnOnce(term, "is missing");
        return std::string(term);
    }
    if (auto text = it->second.find(t.current); text != it->second.end()) return text->second;
    // Tried in the file's order, so the first listed language that has a text for this term wins.
    for (const auto& language : t.languages) {
        if (auto text = it->second.find(language); text != it->second.end()) {
            WarnOnce(term, "has no " + t.current + " text; using " + language);
            return text->second;
        }
    }
    WarnOnce(term, "has no text in any language");
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    EnsureLoaded();
    return Current().terms.find(term) != Current().terms.end();
}

// The reference points into the shared table, so a later load or Reset changes the list behind it.
const std::vector<std::string>& Localization::Languages() {
    EnsureLoaded();
    return Current().languages;
}

std::string Localization::CurrentLanguage() {
    EnsureLoaded();
    return Current().current;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    EnsureLoaded();
    Table& t = Current();
    if (std::find(t.languages.begin(), t.languages.end(), language) == t.languages.end()) {
        Log::Error("Localization has no language '{}'; staying with '{}'", language, t.current);
        return false;
    }
    if (t.current == language) return true;
    t.current = std::string(language);
    // What was warned about depends on the language, so a term that lacks a text in the new one
    // may be logged again.
    t.warned.clear();
    // Raised after the switch, so a handler that calls Get already reads the new language.
    // Choosing the current language again raises nothing.
    OnLanguageChanged.Raise();
    return true;
}

void Localization::Reset() { Current() = Table{}; }

}  // namespace engine
