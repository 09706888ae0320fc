#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/AnimationInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

// A tab of the skin shop (characters or balls): the active one rises and stops reacting.
class ChooseShopButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ActiveButton(bool isActive);
    void AddListener(std::function<void()> callback);

    // Editor settings.
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> image;
    std::string activeButtonSprite;
    std::string defaultButtonSpite;
    float activeYPosition = 20.f;
    float defaultYPosition = 0.f;
    AnimationInfo animationInfo;

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    std::vector<engine::Subscription> listeners_;
};
