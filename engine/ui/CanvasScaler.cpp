/*
 * Works out the canvas scale from the screen size and a reference resolution. Both setters keep
 * the stored values usable, and Fields sends visited values back through them so loaded data obeys
 * the same limits.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
    // Negated comparisons also refuse NaN, which a plain "<= 0" test would accept.
    if (!(resolution.x > 0.f) || !(resolution.y > 0.f)) {
        Log::Error("CanvasScaler '{}': reference resolution {}x{} refused, keeping {}x{}", Name(), resolution.x,
                   resolution.y, referenceResolution_.x, referenceResolution_.y);
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::isnan(match) ? 0.f : std::clamp(match, 0.f, 1.f); }

float CanvasScaler::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match,
                                   ScreenMatchMode mode) {
    // A screen or reference without area has no ratio, so the scale stays neutral and the
    // logarithms below never see zero.
    if (!(screen.x > 0.f) || !(screen.y > 0.f) || !(reference.x > 0.f) || !(reference.y > 0.f)) return 1.f;
    if (mode == ScreenMatchMode::Expand) return std::min(screen.x / reference.x, screen.y / reference.y);
    if (mode == ScreenMatchMode::Shrink) return std::max(screen.x / reference.x, screen.y / reference.y);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0; a match of 0.5 gives 2 to the
    // power 0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.f, 1.f));
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({float(Screen::Width()), float(Screen::Height())}, referenceResolution_, match_, mode_);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    // Visited as a copy, so a bad value can be refused while the old one is still there.
    glm::vec2 reference = referenceResolution_;
    v.Field("referenceResolution", reference);
    v.Field("matchWidthOrHeight", match_);
    v.Field("screenMatchMode", mode_, {"MatchWidthOrHeight", "Expand", "Shrink"});
    if (reference != referenceResolution_) SetReferenceResolution(reference);
    SetMatchWidthOrHeight(match_);
}

}  // namespace engine::ui
