#pragma once

#include <string>

namespace engine::ui {
class Text;
}

// Screens' texts hold a localisation term with one "{0}" placeholder for their number.
class ScreenTexts {
public:
    // The translated text of `pattern` (the pattern itself when it is no term) with every "{0}"
    // replaced by `value`.
    static std::string Format(const std::string& pattern, const std::string& value);
    // Formats the text's own pattern, kept from its first formatting so it can be formatted again.
    static void FormatOwn(engine::ui::Text& text, std::string& pattern, const std::string& value);
};
