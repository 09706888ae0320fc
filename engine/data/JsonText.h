#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one way the program reads JSON text, whatever it comes from (a server's reply, a cached
// file, a template, a settings file, a saved value). Copying, printing and destroying a parsed
// value recurse once per level of nesting, so text nested deeper than kMaxDepth is refused
// before it is parsed: a reply thousands of levels deep would otherwise overflow the stack the
// first time anything walks it.
class JsonText {
public:
    // Deep enough for a template of objects nested as deep as the template loader takes them
    // (two levels per object) with fields inside; far below what the stack can bear.
    static constexpr int kMaxDepth = 512;

    // The parsed text, or none after logging an error that names `source` ("remote config reply
    // from http://...", "template 'Stages/Field1'"). A key repeated within one object is logged as
    // a warning naming it; the last one stands, as it always has.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string_view source);
    // The same without the error line: why it failed goes to `error` for the caller's own message.
    // Warnings about repeated keys are still logged.
    static std::optional<nlohmann::json> TryParse(std::string_view text, std::string_view source, std::string& error);

    // The deepest nesting of arrays and objects in the text, counted in one pass without
    // recursion (brackets inside strings do not count). Stops counting at `limit` + 1.
    static int Depth(std::string_view text, int limit = kMaxDepth);

    // A value for a log line: its compact JSON, clipped as Log::Clip clips.
    static std::string Excerpt(const nlohmann::json& value, size_t maxBytes = 80);
    static std::string Excerpt(const nlohmann::ordered_json& value, size_t maxBytes = 80);
};

}  // namespace engine
