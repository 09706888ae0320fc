#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

// The 2D layout of a UI object, kept beside its Transform. The rect is placed inside the
// parent's rect by anchors (fractions of the parent rect), a pivot (fraction of its own rect),
// the pivot's offset from the anchor reference point and the size beyond the anchored span.
// A root canvas covers the screen whatever its values. The Transform's local scale scales the
// rect around its pivot (and so its children); other Transform values do not move UI.
class RectTransform : public Component {
public:
    void Fields(FieldVisitor& visitor) override;

    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& v) { anchorMin_ = v; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& v) { anchorMax_ = v; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& v) { pivot_ = v; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& v) { anchoredPosition_ = v; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& v) { sizeDelta_ = v; }
    // Stretches over the whole parent rect (anchors 0..1, no size delta, centred).
    void SetStretched();

    // The rect relative to the pivot, before scale, as laid out in the parent.
    Rect GetRect() const;
    // The rect in canvas space (screen pixels, origin bottom left), scale applied.
    Rect WorldRect() const;
    // Where the pivot is on the screen (pixels, origin bottom left).
    glm::vec2 ScreenPosition() const;
    // Moves the anchored position so that the pivot lands on `screenPoint`.
    void SetScreenPosition(const glm::vec2& screenPoint);
    // A screen point in this rect's own units, relative to its pivot, and back.
    glm::vec2 ScreenToLocalPoint(const glm::vec2& screenPoint) const;
    glm::vec2 LocalToScreenPoint(const glm::vec2& localPoint) const;
    // The RectTransform of the parent object, or null when the parent has none.
    RectTransform* ParentRectTransform() const;
    bool IsRootCanvasRect() const;

    // The layout step on its own: the child rect in the same space as `parentRect`.
    static Rect ComputeRect(const Rect& parentRect, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                            const glm::vec2& pivot, const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta);

private:
    struct Frame {
        glm::vec2 pivotWorld{0.f};
        glm::vec2 scale{1.f};
        Rect localRect;  // relative to the pivot, unscaled
    };
    Frame ComputeFrame(int depth) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.f, 0.f};
    glm::vec2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine::ui
