/*
 * Turns remote text into a bool and back into JSON text. Parse does the work on trimmed text, and
 * TryParse wraps its result for callers that know the field by its base class.
 */
#include "framework/remote_config/RemoteBoolField.h"

#include "framework/remote_config/RemoteNumberText.h"

namespace Orvik::Core::RemoteConfigs::Attributes {
namespace {

// Lowers just `a`, so `b` must be given in lower case: "TRUE" matches "true", but not the other
// way round.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

bool RemoteBoolField::Parse(const std::string& text, bool& value) {
    const std::string_view trimmed = RemoteNumberText::Trim(text);
    value = false;
    if (EqualsIgnoreCase(trimmed, "true")) {
        value = true;
        return true;
    }
    // The value is already false here; the result tells a real "false" from unreadable text.
    return EqualsIgnoreCase(trimmed, "false");
}

bool RemoteBoolField::TryParse(const std::string& text, std::any& value) const {
    bool parsed = false;
    const bool ok = Parse(text, parsed);
    value = parsed;
    return ok;
}

std::string RemoteBoolField::ToJsonText(const std::any& value) const {
    const bool* b = std::any_cast<bool>(&value);
    return b ? (*b ? "true" : "false") : "null";
}

}  // namespace Orvik::Core::RemoteConfigs::Attributes
