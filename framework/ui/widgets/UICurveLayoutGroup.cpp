/*
 * Spreads child rects along a curve at equal arc-length gaps. UpdateLayout measures the sampled
 * curve once, then asks GetPosition for the point at each child's share of that length. Both walks
 * use the same step and segment count, so the last child's length matches the end of the walk.
 * GetPosition reads the cached rect without looking it up, so Awake or UpdateLayout has to run
 * first.
 */
#include "framework/ui/widgets/UICurveLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Orvik::Core::Ui::Scripts::Extensions {

namespace {
// Equal within the float precision the engine's editor compares with.
bool Approximately(float a, float b) {
    // The tiny floor keeps two zeros equal, since the comparison below is strict.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}
}  // namespace

void UICurveLayoutGroup::Fields(engine::FieldVisitor& v) {
    // The visitor works on a JSON copy, and whatever it leaves there becomes the curve.
    nlohmann::json keys = m_animationCurve.ToJson();
    v.Field("m_animationCurve", keys);
    m_animationCurve = engine::AnimationCurve::FromJson(keys);
    v.Field("m_curveStepsCount", m_curveStepsCount);
}

void UICurveLayoutGroup::Awake() { OwnRect(); }

engine::ui::RectTransform* UICurveLayoutGroup::OwnRect() {
    if (!m_cachedRectTransform) {
        if (auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>()) m_cachedRectTransform = engine::Ref(rect);
    }
    return m_cachedRectTransform.Get();
}

void UICurveLayoutGroup::SetCurve(engine::AnimationCurve curve) { m_animationCurve = std::move(curve); }

float UICurveLayoutGroup::CalculateCurveLength(int steps) const {
    if (!HasCurve() || steps <= 1) return 0.f;
    const float step = 1.f / static_cast<float>(steps);
    float length = 0.f;
    // Fifty steps give 49 segments of width 0.02, so a flat curve measures 0.98.
    for (int k = 0; k + 1 < steps; ++k) {
        const float x0 = k * step;
        const float dy = m_animationCurve.Evaluate(x0 + step) - m_animationCurve.Evaluate(x0);
        length += std::sqrt(step * step + dy * dy);
    }
    return length;
}

glm::vec2 UICurveLayoutGroup::GetPosition(int steps, float length) const {
    if (!HasCurve() || steps <= 1) return {0.f, 0.f};
    const float step = 1.f / static_cast<float>(steps);
    float sum = 0.f;
    for (int k = 0; k + 1 < steps; ++k) {
        const float x0 = k * step;
        const float dy = m_animationCurve.Evaluate(x0 + step) - m_animationCurve.Evaluate(x0);
        const float segment = std::sqrt(step * step + dy * dy);
        sum += segment;
        // The approximate test catches a last child whose length exceeds the sum by rounding;
        // without it that child would fall through to (0, 0).
        if (sum > length || Approximately(sum, length)) {
            // Share of this segment still to travel: length 0.49 in a flat segment from 0.48 to
            // 0.50 gives 0.5, so x is 0.49.
            const float covered = segment > 0.f ? std::clamp((length - (sum - segment)) / segment, 0.f, 1.f) : 0.f;
            const float x = x0 + covered * step;
            const auto* rect = m_cachedRectTransform.Get();
            const engine::ui::Rect r = rect ? rect->GetRect() : engine::ui::Rect{};
            return {r.x + x * r.width, r.y + m_animationCurve.Evaluate(x) * r.height};
        }
    }
    return {0.f, 0.f};
}

void UICurveLayoutGroup::UpdateLayout() {
    OwnRect();
    const int steps = m_curveStepsCount;
    const float total = CalculateCurveLength(steps);
    std::vector<engine::ui::RectTransform*> children;
    for (engine::Transform* child : GetTransform().Children()) {
        // Skipped children take no slot, so the others close the gap.
        if (!child || !child->GetGameObject().ActiveSelf()) continue;
        if (auto* rect = child->GetGameObject().GetComponent<engine::ui::RectTransform>()) children.push_back(rect);
    }
    if (children.empty()) return;
    if (children.size() == 1) {
        // A lone child gets a fixed arc length, as the spacing below would divide by zero.
        children[0]->SetAnchoredPosition(GetPosition(steps, 0.5f));
        return;
    }
    // Both ends are occupied: three children over 0.98 sit at 0, 0.49 and 0.98.
    const float spacing = total / static_cast<float>(children.size() - 1);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetAnchoredPosition(GetPosition(steps, static_cast<float>(i) * spacing));
    }
}

}  // namespace Orvik::Core::Ui::Scripts::Extensions
