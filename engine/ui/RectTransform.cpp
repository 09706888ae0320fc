/*
 * Turns anchors, pivot, offset and size into screen positions. ComputeFrame recurses up to the
 * root canvas or the topmost RectTransform in the chain, then builds each frame from its parent's
 * on the way back, using ComputeRect for the layout step. The public queries and conversions all
 * start from such a frame. Nothing is cached, so a changed field or screen size shows in the next
 * query, at the cost of another walk.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::ui {
namespace {
// A hierarchy deeper than this is taken for a cycle rather than walked for ever.
constexpr int kMaxDepth = 256;
}  // namespace

void RectTransform::SetStretched() {
    anchorMin_ = {0.f, 0.f};
    anchorMax_ = {1.f, 1.f};
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {0.f, 0.f};
    sizeDelta_ = {0.f, 0.f};
}

// In an 800 x 600 parent at the origin, anchors 0..1, a centred pivot, no offset and sizeDelta
// (-20, -20) give size 780 x 580, reference point (400, 300) and minimum corner (10, 10): a margin
// of 10 all round.
Rect RectTransform::ComputeRect(const Rect& parentRect, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                                const glm::vec2& pivot, const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta) {
    const glm::vec2 parentMin = parentRect.Min();
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    const glm::vec2 anchorReference = parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
    const glm::vec2 pivotPosition = anchorReference + anchoredPosition;
    const glm::vec2 min = pivotPosition - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

// Looks at the direct parent only. If that has no RectTransform the chain ends, and ComputeFrame
// lays this rect out against the screen.
RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsRootCanvasRect() const {
    if (!GetGameObject().GetComponent<Canvas>()) return false;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

RectTransform::Frame RectTransform::ComputeFrame(int depth) const {
    Frame frame;
    if (IsRootCanvasRect()) {
        const Rect screen = Rect{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
        // A scaler lays the canvas out in its reference units: the rect is the screen divided
        // by the factor, drawn scaled up by it.
        const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
        const float factor = scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.f;
        // On a 1920 x 1080 screen with factor 2 the local rect is 960 x 540 and the scale 2, while
        // pivotWorld stays in screen pixels.
        const glm::vec2 size = screen.Size() / factor;
        frame.pivotWorld = screen.Min() + pivot_ * screen.Size();
        frame.scale = glm::vec2(factor);
        frame.localRect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        return frame;
    }
    Frame parent;
    if (RectTransform* p = ParentRectTransform(); p && depth < kMaxDepth) {
        parent = p->ComputeFrame(depth + 1);
    } else {
        // The default parent frame has its pivot at (0, 0) and scale 1, so both the missing parent
        // and the depth limit continue with plain screen pixels.
        if (depth >= kMaxDepth) Log::Error("RectTransform '{}': hierarchy too deep, laid out against the screen", Name());
        parent.localRect = Rect{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
    }
    // The parent's local rect is relative to its pivot, so the result is too; that is why
    // pivotInParent only needs the parent's scale and pivotWorld to reach the screen.
    const Rect inParent = ComputeRect(parent.localRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    const glm::vec2 pivotInParent = inParent.Min() + pivot_ * inParent.Size();
    const glm::vec3 localScale = GetTransform().LocalScale();
    frame.pivotWorld = parent.pivotWorld + parent.scale * pivotInParent;
    // The own scale goes into the frame but not into pivotWorld above, so scaling leaves the pivot
    // in place.
    frame.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
    frame.localRect = {-pivot_.x * inParent.width, -pivot_.y * inParent.height, inParent.width, inParent.height};
    return frame;
}

Rect RectTransform::GetRect() const { return ComputeFrame(0).localRect; }

glm::vec2 RectTransform::ScreenPosition() const { return ComputeFrame(0).pivotWorld; }

glm::vec2 RectTransform::ScreenToLocalPoint(const glm::vec2& screenPoint) const {
    const Frame frame = ComputeFrame(0);
    // A zero scale would divide by zero; 1 stands in for it on that axis.
    const glm::vec2 scale{frame.scale.x == 0.f ? 1.f : frame.scale.x, frame.scale.y == 0.f ? 1.f : frame.scale.y};
    return (screenPoint - frame.pivotWorld) / scale;
}

glm::vec2 RectTransform::LocalToScreenPoint(const glm::vec2& localPoint) const {
    const Frame frame = ComputeFrame(0);
    return frame.pivotWorld + frame.scale * localPoint;
}

void RectTransform::SetScreenPosition(const glm::vec2& screenPoint) {
    RectTransform* parent = IsRootCanvasRect() ? nullptr : ParentRectTransform();
    const glm::vec2 current = ScreenPosition();
    if (!parent) {
        anchoredPosition_ += screenPoint - current;
        return;
    }
    // The move in the parent's units: the parent's scale (and its parents') divides it out.
    const glm::vec2 delta = parent->ScreenToLocalPoint(screenPoint) - parent->ScreenToLocalPoint(current);
    // Only the offset changes, anchors and pivot stay. With a parent scale of 2, a move of 10
    // pixels adds 5.
    anchoredPosition_ += delta;
}

Rect RectTransform::WorldRect() const {
    const Frame frame = ComputeFrame(0);
    const glm::vec2 a = frame.pivotWorld + frame.scale * frame.localRect.Min();
    const glm::vec2 b = frame.pivotWorld + frame.scale * frame.localRect.Max();
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

void RectTransform::Fields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin_);
    v.Field("anchorMax", anchorMax_);
    v.Field("pivot", pivot_);
    v.Field("anchoredPosition", anchoredPosition_);
    v.Field("sizeDelta", sizeDelta_);
}

}  // namespace engine::ui
