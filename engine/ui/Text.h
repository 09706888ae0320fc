#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine::ui {

// A line or block of text (UTF-8) drawn in its rect.
class Text : public Graphic {
public:
    void Fields(FieldVisitor& visitor) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    // Sizes below 1 are raised to 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // Resource path of the font; empty is the default font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string font_;
};

}  // namespace engine::ui
