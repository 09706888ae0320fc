#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"

#include <glm/glm.hpp>

namespace engine::ui {
class RectTransform;
}

namespace Orvik::Core::Ui::Scripts::Extensions {

// Places its active children along a curve y = f(x), x from 0 to 1 across its own rect, evenly
// by arc length. The curve is sampled at s steps, so the layout ends at x = (s - 1) / s.
class UICurveLayoutGroup : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void UpdateLayout();

    float CalculateCurveLength(int steps) const;
    // The point at arc length `length` along the sampled curve, in the rect's local space.
    glm::vec2 GetPosition(int steps, float length) const;

    void SetCurve(engine::AnimationCurve curve);
    const engine::AnimationCurve& Curve() const { return m_animationCurve; }

    int m_curveStepsCount = 50;

private:
    bool HasCurve() const { return !m_animationCurve.Empty(); }
    engine::ui::RectTransform* OwnRect();

    engine::AnimationCurve m_animationCurve;
    engine::Ref<engine::ui::RectTransform> m_cachedRectTransform;
};

}  // namespace Orvik::Core::Ui::Scripts::Extensions
