/*
 * Reads a float from loosely styled text and prints one as JSON. Parse trims the text, takes what
 * stands before the number, copies the digits without separators into a plain string, takes what
 * stands after it, and converts. One Affixes object is passed through both ends, so a sign or
 * currency mark in front rules out another behind. The conversion is done in double and narrowed
 * last, after the range check.
 */
#include "framework/remote_config/RemoteFloatField.h"

#include "framework/remote_config/RemoteNumberText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Orvik::Core::RemoteConfigs::Attributes {
namespace {

// Two bytes in UTF-8, so it is matched as a prefix and skipped by its size, not as one char.
constexpr std::string_view kCurrency = "\xC2\xA4";  // the invariant culture's currency sign

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the optional signs, currency sign and parenthesis that may stand before or after the
// number. Returns false when one appears twice or they contradict each other.
struct Affixes {
    // Set by "+" as well as "-", so that a second sign is refused; `negative` holds which one it
    // was.
    bool sign = false;
    bool negative = false;
    bool currency = false;
    bool openParen = false;
    bool closeParen = false;
};

bool ReadLeading(std::string_view& text, Affixes& affixes) {
    while (!text.empty()) {
        const char c = text.front();
        if (c == '+' || c == '-') {
            // A sign and a parenthesis exclude each other, so "(-5)" fails here and "-(5)" fails
            // in the next branch.
            if (affixes.sign || affixes.openParen) return false;
            affixes.sign = true;
            affixes.negative = c == '-';
            text.remove_prefix(1);
        } else if (c == '(') {
            if (affixes.openParen || affixes.sign) return false;
            affixes.openParen = true;
            text.remove_prefix(1);
        } else if (text.starts_with(kCurrency)) {
            if (affixes.currency) return false;
            affixes.currency = true;
            text.remove_prefix(kCurrency.size());
        } else if (RemoteNumberText::IsWhite(c) && affixes.currency) {
            text.remove_prefix(1);  // "¤ 5"
        } else {
            // Anything else is left for the digit loop. In "- 5" the space stops here, as no
            // currency sign came before it, and Parse then finds no digit and fails.
            return true;
        }
    }
    return true;
}

// Unlike ReadLeading, this must use up the text: "5-" and "5 -" pass, while the "x" in "5x" fails.
bool ReadTrailing(std::string_view& text, Affixes& affixes) {
    while (!text.empty()) {
        const char c = text.front();
        if (c == '+' || c == '-') {
            if (affixes.sign || affixes.openParen) return false;
            affixes.sign = true;
            affixes.negative = c == '-';
            text.remove_prefix(1);
        } else if (c == ')') {
            // Needs an opening parenthesis from ReadLeading and takes one closing parenthesis at
            // most.
            if (!affixes.openParen || affixes.closeParen) return false;
            affixes.closeParen = true;
            text.remove_prefix(1);
        } else if (text.starts_with(kCurrency)) {
            if (affixes.currency) return false;
            affixes.currency = true;
            text.remove_prefix(kCurrency.size());
        } else if (RemoteNumberText::IsWhite(c)) {
            text.remove_prefix(1);  // "5 ¤"
        } else {
            return false;
        }
    }
    return true;
}

// Roughly the power of ten of a clean number text ("123.4e5" -> 7, "0.001" -> -3).
long DecimalMagnitude(const std::string& clean) {
    const size_t ePos = clean.find('e');
    const std::string mantissa = clean.substr(0, ePos);
    long exponent = 0;
    if (ePos != std::string::npos) {
        const std::string e = clean.substr(ePos + 1);
        const bool negative = !e.empty() && e.front() == '-';
        for (char c : e) {
            // The cap stops a very long exponent from overflowing: the value can reach 999999, and
            // further digits are dropped.
            if (IsDigit(c) && exponent < 100000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
    }
    const size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const size_t firstNonZero = whole.find_first_not_of('0');
    // Leading zeros do not count: "00123" has five digits with the first non-zero at index 2,
    // which gives 5 - 2 - 1 = 2.
    if (firstNonZero != std::string::npos) return static_cast<long>(whole.size() - firstNonZero - 1) + exponent;
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const size_t firstFrac = fraction.find_first_not_of('0');
    if (firstFrac == std::string::npos) return -100000;  // zero
    // For "0.05e3" the first non-zero fraction digit is at index 1, so the result is -2 + 3 = 1,
    // fitting the value 50.
    return -static_cast<long>(firstFrac + 1) + exponent;
}

}  // namespace

bool RemoteFloatField::Parse(const std::string& text, float& value) {
    value = 0.f;
    std::string_view rest = RemoteNumberText::Trim(text);
    Affixes affixes;
    if (!ReadLeading(rest, affixes)) return false;

    // Digits with thousands separators, an optional fraction, an optional exponent.
    std::string clean;
    bool intDigits = false;
    // A comma is accepted once a digit has been read, and is dropped without regard to group size:
    // "1,234" gives 1234 and "1,5" gives 15, but ",5" fails.
    while (!rest.empty() && (IsDigit(rest.front()) || (rest.front() == ',' && intDigits))) {
        if (rest.front() != ',') {
            clean += rest.front();
            intDigits = true;
        }
        rest.remove_prefix(1);
    }
    bool fracDigits = false;
    if (!rest.empty() && rest.front() == '.') {
        clean += '.';
        rest.remove_prefix(1);
        while (!rest.empty() && IsDigit(rest.front())) {
            clean += rest.front();
            fracDigits = true;
            rest.remove_prefix(1);
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass and "." fails.
    if (!intDigits && !fracDigits) return false;
    if (clean.front() == '.') clean.insert(clean.begin(), '0');
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        std::string exponent = "e";
        std::string_view e = rest.substr(1);
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            exponent += e.front();
            e.remove_prefix(1);
        }
        // An "e" must be followed by digits; "5e" and "5e+" fail as a whole instead of reading as
        // 5.
        if (e.empty() || !IsDigit(e.front())) return false;
        while (!e.empty() && IsDigit(e.front())) {
            exponent += e.front();
            e.remove_prefix(1);
        }
        clean += exponent;
        rest = e;
    }
    if (!ReadTrailing(rest, affixes)) return false;
    if (affixes.openParen != affixes.closeParen) return false;

    double number = 0.0;
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), number);
    if (end != clean.data() + clean.size()) return false;
    // from_chars reports the same error for both directions, so the magnitude decides: "1e400"
    // gives 400 and fails, "1e-400" gives -400 and reads as zero.
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero; too large fails.
        if (DecimalMagnitude(clean) > 0) return false;
        number = 0.0;
    } else if (error != std::errc{}) {
        return false;
    }
    // An opening parenthesis is known to be closed by now, so "(5)" becomes -5.
    if (affixes.negative || affixes.openParen) number = -number;
    // Checked before the cast, because converting a double beyond float's range is undefined;
    // "1e39" fits a double but fails here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(number);
    return true;
}

bool RemoteFloatField::TryParse(const std::string& text, std::any& value) const {
    float parsed = 0.f;
    const bool ok = Parse(text, parsed);
    // Stored on failure too, so the caller then finds a float 0 and not an empty value.
    value = parsed;
    return ok;
}

std::string RemoteFloatField::ToJsonText(const std::any& value) const {
    const float* f = std::any_cast<float>(&value);
    // The JSON library holds the number as a double, so 0.1f prints with the digits of its widened
    // value, 0.10000000149011612.
    return f ? nlohmann::json(*f).dump() : "null";
}

}  // namespace Orvik::Core::RemoteConfigs::Attributes
