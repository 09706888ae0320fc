/*
 * Fills number placeholders in localised screen texts.
 */
#include "ui/screens/ScreenTexts.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

std::string ScreenTexts::Format(const std::string& pattern, const std::string& value) {
    std::string text = engine::Localization::HasTerm(pattern) ? engine::Localization::Get(pattern) : pattern;
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) text.replace(at, 3, value);
    return text;
}

void ScreenTexts::FormatOwn(engine::ui::Text& text, std::string& pattern, const std::string& value) {
    if (pattern.empty()) pattern = text.GetText();
    text.SetText(Format(pattern, value));
}
