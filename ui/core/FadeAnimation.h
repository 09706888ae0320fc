#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/core/BaseAnimation.h"

#include <vector>

// Fades the alpha of the graphics on its own object (unscaled time): to `endAlpha` on show,
// back to `beginAlpha` on hide.
class FadeAnimation : public BaseAnimation {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    bool setInBegin = false;
    float beginAlpha = 0.f;
    float endAlpha = 0.f;

private:
    void FadeTo(float alpha, const UiAnimationInfo& info);

    std::vector<engine::Ref<engine::ui::Graphic>> graphics_;
};
