#pragma once

#include "engine/motion/Tween.h"
#include "gameplay/AnimationInfo.h"
#include "ui/hud/BaseAnnouncer.h"

#include <string>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

// A praise after a goal: a random text of its list fades in, stays, fades out and goes.
class WinAnnouncer : public BaseAnnouncer {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Initialize(glm::vec2 screenPosition) override;
    void Show(bool isImmediately) override;
    void Hide(bool isImmediately) override;

    // Editor settings. `texts` are localisation terms.
    std::vector<std::string> texts;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> text;
    AnimationInfo fadeAnimationInfo;
    float delayForHide = 2.f;

private:
    engine::Tween FadeTo(float alpha);
};
