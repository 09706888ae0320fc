#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/AnimationInfo.h"
#include "ui/menu/SettingsButtonType.h"

#include <glm/glm.hpp>

namespace engine::ui { class Button; class Image; class RectTransform; }

// One button that fans out below the menu's settings button.
class SettingButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Slides in from `anchor` - offset x number to one step further, fading in after `delay`.
    void Show(float delay, glm::vec2 anchor, glm::vec2 offset, int number);
    // Fades out after `delay`; it stays where it is.
    void Hide(float delay);

    // Editor settings.
    SettingsButtonType settingsButtonType = SettingsButtonType::Vibro;
    engine::Ref<engine::ui::Image> buttonBackImage;
    engine::Ref<engine::ui::Image> buttonInsideImage;
    AnimationInfo settingAnim1;

private:
    void Fade(float delay, float alpha);
    engine::ui::RectTransform* Rect();
    engine::ui::Button* TheButton();

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Button> button;
};
