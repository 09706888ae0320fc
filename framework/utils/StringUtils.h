#pragma once

#include "framework/utils/StringComparison.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik::Core::Utils {

class StringUtils {
public:
    // 999 -> "999", 1500 -> "1.50K", 2500000 -> "2.50M"; negative numbers in the plain form.
    static std::string ToFormatedValue(int number);
    static std::string ToFormatedValue(int64_t number);
    // Truncates toward zero first; a value that is not finite gives "0" with an error.
    static std::string ToFormatedValue(double number);

    // Removes [startIndex, endIndex) and inserts newString at startIndex. An invalid range is
    // logged and the text is returned unchanged.
    static std::string ReplaceSubstr(const std::string& str, int startIndex, int endIndex,
                                     const std::string& newString);

    static std::string RemoveSuffix(const std::string& str, std::string_view suffix,
                                    StringComparison comparison = StringComparison::Ordinal);
    static std::string RemovePrefix(const std::string& str, std::string_view prefix,
                                    StringComparison comparison = StringComparison::Ordinal);

    // "PanelLayer" -> "panel-layer", "HTMLPanel" -> "html-panel".
    static std::string PascalToKebabCase(const std::string& str);

    static bool StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison);
    static bool EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison);
};

}  // namespace Orvik::Core::Utils
