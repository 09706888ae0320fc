/*
 * Splits marked-up text into runs of uniform style. Parse scans for tags, Apply checks each one
 * and updates the Style, and RunOf flattens that Style into the attributes of the next run.
 * Whatever Apply rejects stays in the text as ordinary characters, so malformed markup is shown
 * rather than lost.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine::ui {
namespace {

// The tags open at the current point. Values are stacked so that a closing tag brings back the
// outer one; bold and italic need only a nesting count.
struct Style {
    std::vector<glm::vec4> colors;
    std::vector<std::pair<float, float>> sizes;  // absolute size, percent scale
    int bold = 0;
    int italic = 0;
    std::vector<std::string> links;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 127 may have as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length test keeps a lone quote character from counting as both its opening and closing
    // quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<glm::vec4> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        // All digits are checked up front, so the -1 never gets into the sums below.
        for (char c : hex)
            if (digit(c) < 0) return std::nullopt;
        // Starting from 1 leaves alpha opaque when only 3 or 6 digits are given.
        glm::vec4 out{1.f};
        if (hex.size() == 3 || hex.size() == 4) {
            // Multiplying by 17 doubles the digit: 8 becomes 136 (0x88) and f becomes 255.
            for (size_t i = 0; i < hex.size(); ++i) out[int(i)] = float(digit(hex[i]) * 17) / 255.f;
            return out;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            for (size_t i = 0; i < hex.size() / 2; ++i) out[int(i)] = float(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])) / 255.f;
            return out;
        }
        return std::nullopt;
    }
    static const std::pair<std::string_view, glm::vec4> kNames[] = {
        {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    const std::string name = Lower(v);
    for (const auto& [n, c] : kNames)
        if (name == n) return c;
    return std::nullopt;
}

std::optional<std::pair<float, float>> ParseSize(std::string_view v) {
    v = Unquote(v);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    const std::string number(v);
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // The whole string must be a number, so "12px" fails. Writing !(value > 0) also rejects NaN,
    // and the upper limit rejects infinity.
    if (end != number.c_str() + number.size() || !(value > 0.f) || value > 10000.f) return std::nullopt;
    // Size 0 marks a relative entry for RunOf: "150%" gives {0, 1.5}, while "24" gives {24, 1}.
    if (percent) return std::pair{0.f, value / 100.f};
    return std::pair{value, 1.f};
}

// Applies the tag `body` (what lies between '<' and '>') to the style; false when it is no tag.
bool Apply(std::string_view body, Style& style) {
    if (body.empty()) return false;
    const bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (closing) {
        if (eq != std::string_view::npos) return false;
        // Each kind of tag has its own stack or count, so tags may close out of order. A closing
        // tag with nothing open falls through to false and stays visible.
        if (name == "color" && !style.colors.empty()) return style.colors.pop_back(), true;
        if (name == "size" && !style.sizes.empty()) return style.sizes.pop_back(), true;
        if (name == "b" && style.bold > 0) return --style.bold, true;
        if (name == "i" && style.italic > 0) return --style.italic, true;
        if (name == "link" && !style.links.empty()) return style.links.pop_back(), true;
        return false;
    }
    if (name == "b" && eq == std::string_view::npos) return ++style.bold, true;
    if (name == "i" && eq == std::string_view::npos) return ++style.italic, true;
    if (name == "color") {
        const auto color = ParseColor(value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (name == "size") {
        const auto size = ParseSize(value);
        if (!size) return false;
        style.sizes.push_back(*size);
        return true;
    }
    if (name == "link" && eq != std::string_view::npos) {
        style.links.emplace_back(Unquote(value));
        return true;
    }
    return false;
}

RichText::Run RunOf(const Style& style) {
    RichText::Run run;
    if (!style.colors.empty()) run.color = style.colors.back();
    // Goes from the outermost tag inwards. Percentages multiply, and an absolute size discards
    // what came before: 20 then 50% gives size 20 with scale 0.5, and a further 30 gives 30 with
    // scale 1.
    for (const auto& [size, scale] : style.sizes) {
        if (size > 0.f) {
            run.size = size;
            run.sizeScale = 1.f;
        } else {
            run.sizeScale *= scale;
        }
    }
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    if (!style.links.empty()) run.link = style.links.back();
    return run;
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text) {
    std::vector<Run> runs;
    Style style;
    Run current = RunOf(style);
    auto flush = [&] {
        // Empty runs are dropped, so adjacent tags produce none.
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // A '<' followed by another '<' before any '>' is literal: in "a < b <i>" the first
            // stays text and the second opens the tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                Style changed = style;
                if (Apply(text.substr(i + 1, close - i - 1), changed)) {
                    // The pending text must go out first, under its old style, because assigning
                    // current below replaces it.
                    flush();
                    style = std::move(changed);
                    current = RunOf(style);
                    i = close + 1;
                    continue;
                }
            }
        }
        current.text.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    // Only recognised tags vanish; rejected ones remain in the result.
    for (const Run& run : Parse(text)) out += run.text;
    return out;
}

// Without an absolute size the run scales the base: base 20 at 150% gives 30.
float RichText::SizeOf(const Run& run, float baseSize) { return (run.size > 0.f ? run.size : baseSize) * run.sizeScale; }

}  // namespace engine::ui
