/*
 * Keeps fields in one vector and searches it in order, with NamesEqual deciding each match, so
 * repeated names are kept and the earliest wins in Get.
 */
#include "engine/platform/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void HttpHeaders::Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Set(std::string name, std::string value) {
    // Must come before the move, which may leave name empty. The new field goes to the end, not to
    // the old one's place.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(entries_, [name](const Entry& e) { return NamesEqual(e.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : entries_) {
        if (NamesEqual(key, name)) return value;
    }
    return std::nullopt;
}

std::string HttpHeaders::Value(std::string_view name, std::string_view fallback) const {
    // A field that is present but empty gives an empty string, not the fallback.
    auto value = Get(name);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : entries_) {
        if (NamesEqual(key, name)) values.push_back(value);
    }
    return values;
}

}  // namespace engine
