/*
 * Turns text into JSON values behind a depth check. The three public parse functions all end in
 * ParseAs, which measures the nesting with Depth and then parses with a callback that watches for
 * repeated keys. ParseLogged adds the error line for Parse and ParseOrdered, while TryParse leaves
 * the reason to its caller. Excerpt goes the other way, from a value to a short text.
 */
#include "engine/data/JsonText.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace engine {
namespace {

// Repeated keys are named up to this many times per text, then counted.
constexpr int kNamedDuplicates = 3;

template <class Json>
std::optional<Json> ParseAs(std::string_view text, std::string_view source, std::string& error) {
    if (JsonText::Depth(text) > JsonText::kMaxDepth) {
        error = fmt::format("nested deeper than {} levels; refused unread", JsonText::kMaxDepth);
        return std::nullopt;
    }
    // One set of names per object still open, innermost last, so a key shared by a parent and its
    // child is no repeat. In {"a": {"a": 1}, "a": 2} only the last "a" warns.
    std::vector<std::set<std::string, std::less<>>> keys;
    int duplicates = 0;
    auto callback = [&](int, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            keys.emplace_back();
        } else if (event == Event::object_end) {
            if (!keys.empty()) keys.pop_back();
        } else if (event == Event::key && !keys.empty() && parsed.is_string()) {
            const auto& name = parsed.template get_ref<const std::string&>();
            if (!keys.back().insert(name).second && ++duplicates <= kNamedDuplicates) {
                Log::Warning("{}: key \"{}\" appears twice in one object; the last one is used", source,
                             Log::Clip(name));
            }
        }
        // True keeps the parsed value; false would make the parser drop it from the result.
        return true;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), callback);
        if (duplicates > kNamedDuplicates) {
            Log::Warning("{}: {} keys in all appear twice in one object; the last of each is used", source,
                         duplicates);
        }
        return value;
    } catch (const nlohmann::json::exception& e) {
        error = fmt::format("not valid JSON ({})", e.what());
        return std::nullopt;
    }
}

template <class Json>
std::optional<Json> ParseLogged(std::string_view text, std::string_view source) {
    std::string error;
    auto value = ParseAs<Json>(text, source, error);
    if (!value) Log::Error("{}: {}", source, error);
    return value;
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view source) {
    return ParseLogged<nlohmann::json>(text, source);
}

std::optional<nlohmann::ordered_json> JsonText::ParseOrdered(std::string_view text, std::string_view source) {
    return ParseLogged<nlohmann::ordered_json>(text, source);
}

std::optional<nlohmann::json> JsonText::TryParse(std::string_view text, std::string_view source, std::string& error) {
    return ParseAs<nlohmann::json>(text, source, error);
}

// Runs before the parser, so the text may be invalid: brackets are not matched by kind, and a
// stray closing one cannot take the depth below zero. [{"a": "]"}] gives 2.
int JsonText::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Invalid UTF-8 is replaced, because dump would by default throw on it while a log line is being
// put together.
std::string JsonText::Excerpt(const nlohmann::json& value, size_t maxBytes) {
    return Log::Clip(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), maxBytes);
}

std::string JsonText::Excerpt(const nlohmann::ordered_json& value, size_t maxBytes) {
    return Log::Clip(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), maxBytes);
}

}  // namespace engine
