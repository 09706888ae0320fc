/*
 * Converts configuration text to booleans, integers and reals. The TryParse functions do the work,
 * ignoring surrounding white space and leaving out untouched on failure; the member reads call
 * them and turn a failure into a warning and a zero value.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace sdk {
namespace {

// Text of nothing but white space becomes empty. The casts are needed because isspace is undefined
// for negative char values.
std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

bool ConfigValue::TryParseBool(const std::string& text, bool& out) {
    static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    // The empty entry makes blank text a valid false, whereas the number parsers reject it.
    static constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};
    const std::string t = Lower(Trimmed(text));
    if (std::find(kTrue.begin(), kTrue.end(), t) != kTrue.end()) {
        out = true;
        return true;
    }
    if (std::find(kFalse.begin(), kFalse.end(), t) != kFalse.end()) {
        out = false;
        return true;
    }
    return false;
}

// from_chars does not accept a leading plus, so it is stepped over. The whole text must be used
// up: "+12" gives 12, while "12ab" and numbers beyond 64 bits fail.
bool ConfigValue::TryParseLong(const std::string& text, int64_t& out) {
    const std::string t = Trimmed(text);
    if (t.empty()) return false;
    const char* first = t.data();
    if (*first == '+') ++first;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    out = value;
    return true;
}

bool ConfigValue::TryParseDouble(const std::string& text, double& out) {
    const std::string t = Trimmed(text);
    if (t.empty()) return false;
    const char* first = t.data();
    if (*first == '+') ++first;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
    // from_chars also reads "inf" and "nan", which the finite test turns away. Exponents are fine:
    // "1e3" gives 1000.
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ConfigValue::BooleanValue() const {
    bool value = false;
    if (!TryParseBool(text_, value)) {
        engine::Log::Warning("Remote config value \"{}\" of \"{}\" is not a boolean; reading false", engine::Log::Clip(text_), key_);
        return false;
    }
    return value;
}

// Tries the exact integer form first, because a double cannot hold every large 64-bit integer. The
// real form is a fallback: "7.0" gives 7 and "1e3" gives 1000, while "7.5" has a fraction and
// gives 0 with a warning.
int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    if (TryParseLong(text_, value)) return value;
    double real = 0.0;
    // A whole number sent in real notation ("7.0") still reads as that number.
    if (TryParseDouble(text_, real) && std::trunc(real) == real && std::fabs(real) < 9.2e18) {
        // The bound of 9.2e18 lies just under the int64_t maximum of about 9.22e18, so this cast
        // cannot overflow.
        return static_cast<int64_t>(real);
    }
    engine::Log::Warning("Remote config value \"{}\" of \"{}\" is not an integer; reading 0", engine::Log::Clip(text_), key_);
    return 0;
}

double ConfigValue::DoubleValue() const {
    double value = 0.0;
    if (!TryParseDouble(text_, value)) {
        // The text is clipped for the log, and the key tells which setting to look at.
        engine::Log::Warning("Remote config value \"{}\" of \"{}\" is not a number; reading 0", engine::Log::Clip(text_), key_);
        return 0.0;
    }
    return value;
}

}  // namespace sdk
