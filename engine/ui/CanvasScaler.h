#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

// On a root canvas: lays the UI out in a reference resolution and scales it to the screen, so
// a layout made for a 1080 x 1920 portrait phone keeps its proportions on every screen. The
// scale blends the width ratio and the height ratio by `matchWidthOrHeight` (0 width, 1 height),
// in log space, so a screen twice as wide and half as high matched at 0.5 keeps scale 1.
// Expand takes the smaller ratio, so the whole reference rect fits on any screen shape (the
// canvas grows in the other direction); Shrink takes the larger, so the canvas never exceeds it.
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static constexpr glm::vec2 kDefaultReferenceResolution{1080.f, 1920.f};

    void Fields(FieldVisitor& visitor) override;

    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    // Sides that are not positive are refused (the previous value stays).
    void SetReferenceResolution(const glm::vec2& resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    ScreenMatchMode MatchMode() const { return mode_; }
    void SetMatchMode(ScreenMatchMode mode) { mode_ = mode; }

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match,
                                ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);

private:
    glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = 0.f;
    ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace engine::ui
