#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine::ui {

// A line or block of text (UTF-8) drawn in its rect, its size in canvas units (it scales with
// the canvas). Rich-text tags (RichText) style parts of it unless switched off. Lines wrap at
// spaces to the rect's width unless the horizontal overflow lets them run on; best fit takes
// the largest size from `resizeTextMinSize` to `resizeTextMaxSize` at which the text fits.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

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
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value) { supportRichText_ = value; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
    int ResizeTextMinSize() const { return minSize_; }
    int ResizeTextMaxSize() const { return maxSize_; }
    // Sizes below 1 are raised to 1; a maximum below the minimum is raised to it.
    void SetResizeTextSizes(int minSize, int maxSize);

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string font_;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
};

}  // namespace engine::ui
