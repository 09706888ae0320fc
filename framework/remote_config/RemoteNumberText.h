#pragma once

#include <string_view>

namespace Orvik::Core::RemoteConfigs::Attributes {

// Text helpers shared by the remote-field parsers.
class RemoteNumberText {
public:
    // White space as .NET number parsing knows it: space, tab, line feed, vertical tab, form feed, return.
    static bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
        return text;
    }
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
