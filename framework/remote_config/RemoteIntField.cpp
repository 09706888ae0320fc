/*
 * Reads a 32-bit integer from decimal text and prints it back. Parse takes the sign off first,
 * converts the bare digits in 64 bits, and applies sign and range afterwards.
 */
#include "framework/remote_config/RemoteIntField.h"

#include "framework/remote_config/RemoteNumberText.h"

#include <charconv>

namespace Orvik::Core::RemoteConfigs::Attributes {

bool RemoteIntField::Parse(const std::string& text, int32_t& value) {
    value = 0;
    std::string_view digits = RemoteNumberText::Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    // from_chars would accept a minus of its own, so this loop is what refuses "--5"; it also
    // stops "1,000" and "5.0".
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    // Parse the magnitude wide so that -2147483648 fits.
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Digits too many for 64 bits end here, before the sign is applied.
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    // "2147483648" fails here, while the same digits after a minus pass.
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

bool RemoteIntField::TryParse(const std::string& text, std::any& value) const {
    int32_t parsed = 0;
    const bool ok = Parse(text, parsed);
    // A failed parse still stores an int32_t 0.
    value = parsed;
    return ok;
}

std::string RemoteIntField::ToJsonText(const std::any& value) const {
    const int32_t* i = std::any_cast<int32_t>(&value);
    return i ? std::to_string(*i) : "null";
}

}  // namespace Orvik::Core::RemoteConfigs::Attributes
