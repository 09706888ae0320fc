/*
 * Formats numbers in short form and edits or compares text byte by byte. The number overloads
 * funnel into the int64_t one, and the prefix and suffix removers rest on StartsWith and EndsWith,
 * which share one range comparison. Letter case and white space are judged by ASCII rules, so the
 * locale has no influence and bytes of multi-byte characters pass through unchanged.
 */
#include "framework/utils/StringUtils.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Orvik::Core::Utils {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool EqualChars(char a, char b, StringComparison comparison) {
    return comparison == StringComparison::OrdinalIgnoreCase ? ToLower(a) == ToLower(b) : a == b;
}

bool EqualRange(std::string_view a, std::string_view b, StringComparison comparison) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!EqualChars(a[i], b[i], comparison)) return false;
    }
    return true;
}

}  // namespace

// The cast picks the int64_t overload; without it this would call itself endlessly.
std::string StringUtils::ToFormatedValue(int number) { return ToFormatedValue(static_cast<int64_t>(number)); }

std::string StringUtils::ToFormatedValue(int64_t number) {
    const double x = static_cast<double>(number);
    // Millions are tested first, since they would pass the thousands test too: 1234567 gives
    // "1.23M". Negative numbers fail both tests and are printed in full.
    if (x / 1000000.0 >= 1.0) return fmt::format("{:.2f}M", x / 1000000.0);
    if (x / 1000.0 >= 1.0) return fmt::format("{:.2f}K", x / 1000.0);
    return std::to_string(number);
}

std::string StringUtils::ToFormatedValue(double number) {
    if (!std::isfinite(number)) {
        engine::Log::Error("StringUtils.ToFormatedValue: {} is not a finite number", number);
        return "0";
    }
    const double truncated = std::trunc(number);
    // Slightly below the int64_t limit of about 9.22e18, because casting a double outside that
    // range is undefined; values at or beyond it take the nearest limit instead.
    constexpr double kMax = 9.2e18;
    if (truncated >= kMax) return ToFormatedValue(std::numeric_limits<int64_t>::max());
    if (truncated <= -kMax) return ToFormatedValue(std::numeric_limits<int64_t>::min());
    return ToFormatedValue(static_cast<int64_t>(truncated));
}

std::string StringUtils::ReplaceSubstr(const std::string& str, int startIndex, int endIndex,
                                       const std::string& newString) {
    // The first two tests prove endIndex is not negative before it is cast. Equal indexes are
    // valid and only insert, even at the very end; replacing [1, 3) of "abcdef" with "X" gives
    // "aXdef".
    if (startIndex < 0 || endIndex < startIndex || static_cast<size_t>(endIndex) > str.size()) {
        engine::Log::Error("StringUtils.ReplaceSubstr: range [{}, {}) is outside a text of {} characters", startIndex,
                           endIndex, str.size());
        return str;
    }
    std::string result = str;
    result.replace(static_cast<size_t>(startIndex), static_cast<size_t>(endIndex - startIndex), newString);
    return result;
}

bool StringUtils::StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison) {
    return text.size() >= prefix.size() && EqualRange(text.substr(0, prefix.size()), prefix, comparison);
}

bool StringUtils::EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison) {
    // The size test must come first, or the subtraction would wrap around. An empty suffix matches
    // any text.
    return text.size() >= suffix.size() && EqualRange(text.substr(text.size() - suffix.size()), suffix, comparison);
}

std::string StringUtils::RemoveSuffix(const std::string& str, std::string_view suffix, StringComparison comparison) {
    // Removes one occurrence at most, so "a.x.x" without ".x" is "a.x".
    if (!EndsWith(str, suffix, comparison)) return str;
    return str.substr(0, str.size() - suffix.size());
}

std::string StringUtils::RemovePrefix(const std::string& str, std::string_view prefix, StringComparison comparison) {
    if (!StartsWith(str, prefix, comparison)) return str;
    return str.substr(prefix.size());
}

std::string StringUtils::PascalToKebabCase(const std::string& str) {
    if (str.empty()) return str;
    // Same as replacing "(?<!^)([A-Z][a-z]|(?<=[a-z])[A-Z])" with "-$1": a hyphen before every
    // upper-case letter past the first character that starts a word or ends a lower-case run.
    std::string hyphenated;
    hyphenated.reserve(str.size() + str.size() / 2);
    for (size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        if (i > 0 && IsUpper(c)) {
            // In "HTMLPanel" only the P has a lower-case neighbour, so the hyphen goes before it.
            // A digit is not lower case: "Level2Up" splits because of the p, while "Level2A" stays
            // whole.
            const bool nextLower = i + 1 < str.size() && IsLower(str[i + 1]);
            const bool prevLower = IsLower(str[i - 1]);
            if (nextLower || prevLower) hyphenated += '-';
        }
        hyphenated += c;
    }
    // Text made only of white space leaves begin equal to end and gives an empty result.
    size_t begin = 0;
    size_t end = hyphenated.size();
    while (begin < end && IsSpace(hyphenated[begin])) ++begin;
    while (end > begin && IsSpace(hyphenated[end - 1])) --end;
    std::string result = hyphenated.substr(begin, end - begin);
    // Lower-casing waits until here because the hyphen rule needs the original case.
    for (char& c : result) c = ToLower(c);
    return result;
}

}  // namespace Orvik::Core::Utils
