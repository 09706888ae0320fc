/*
 * Slides and fades one fan-out button. Show and Hide first kill the tweens tagged with this
 * component and then start new ones under the same tag, so a quick reversal never leaves two sets
 * pulling against each other. Show alone moves the button; both change the images through Fade.
 */
#include "ui/menu/SettingButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SettingButton::Fields(engine::FieldVisitor& v) {
    v.Field("settingsButtonType", settingsButtonType, kSettingsButtonTypeNames);
    v.Field("buttonBackImage", buttonBackImage);
    v.Field("buttonInsideImage", buttonInsideImage);
    v.Field("settingAnim1", settingAnim1);
}

void SettingButton::Start() {
    Rect();
    TheButton();
}

void SettingButton::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

engine::ui::RectTransform* SettingButton::Rect() {
    // Looked up on first use and then cached, so Show also works when it is called before Start.
    if (!rectTransform) rectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
    return rectTransform.Get();
}

engine::ui::Button* SettingButton::TheButton() {
    if (!button) button = GetGameObject().GetComponent<engine::ui::Button>();
    return button.Get();
}

void SettingButton::Fade(float delay, float alpha) {
    for (auto* image : {buttonBackImage.Get(), buttonInsideImage.Get()}) {
        if (!image) continue;
        // The tween keeps a Ref, not the raw pointer, and both lambdas test it, so an image
        // destroyed during the delay or the fade is skipped.
        engine::Ref<engine::ui::Image> target(image);
        engine::TweenManager::To([target] { return target ? target->Color().a : 0.f; },
                                 [target](float a) {
                                     if (!target) return;
                                     glm::vec4 c = target->Color();
                                     // Only the alpha is replaced; the colour is read afresh at
                                     // each step, so a tint set meanwhile is kept.
                                     c.a = a;
                                     target->SetColor(c);
                                 },
                                 alpha, settingAnim1.duration)
            .SetDelay(delay)
            .SetEase(settingAnim1.curve)
            .SetId(static_cast<const void*>(this))
            .SetLink(LifeToken());
    }
}

void SettingButton::Show(float delay, glm::vec2 anchor, glm::vec2 offset, int number) {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (auto* b = TheButton()) b->SetEnabled(true);
    engine::ui::RectTransform* rect = Rect();
    if (rect) {
        // Placed at once, before the delay runs out. With anchor (0, 0), offset (0, 150) and
        // number 1 it starts at (0, -150) and slides to (0, -300), so each button starts where the
        // one before it ends.
        rect->SetAnchoredPosition(anchor - offset * static_cast<float>(number));
        const glm::vec2 end = rect->AnchoredPosition() - offset;
        engine::Ref<engine::ui::RectTransform> target(rect);
        engine::TweenManager::To([target] { return target ? target->AnchoredPosition() : glm::vec2(0.f); },
                                 [target](glm::vec2 p) {
                                     if (target) target->SetAnchoredPosition(p);
                                 },
                                 end, settingAnim1.duration)
            .SetDelay(delay)
            .SetEase(settingAnim1.curve)
            .SetId(static_cast<const void*>(this))
            .SetLink(LifeToken());
    }
    Fade(delay, 1.f);
}

void SettingButton::Hide(float delay) {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // Disabled right away, although the fade may still wait for its delay; the button stays
    // disabled until the next Show.
    if (auto* b = TheButton()) b->SetEnabled(false);
    Fade(delay, 0.f);
}
