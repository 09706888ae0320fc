/*
 * Swaps a tab's sprite at once, then slides the tab to its active or default height and switches
 * its button off or on when the slide ends.
 */
#include "ui/shop/ChooseShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ChooseShopButton::Fields(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("image", image);
    v.Field("activeButtonSprite", activeButtonSprite);
    v.Field("defaultButtonSpite", defaultButtonSpite);
    v.Field("activeYPosition", activeYPosition);
    v.Field("defaultYPosition", defaultYPosition);
    v.Field("animationInfo", animationInfo);
}

void ChooseShopButton::Awake() {
    // Cached before the call below, which would otherwise take the branch without a slide.
    rectTransform = engine::Ref<engine::ui::RectTransform>(GetGameObject().GetComponent<engine::ui::RectTransform>());
    ActiveButton(false);
}

void ChooseShopButton::OnDestroy() {
    listeners_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void ChooseShopButton::ActiveButton(bool isActive) {
    // Two slides would write the same y, and the older one's end could set the button to the
    // outdated state.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (image) image->SetSprite(isActive ? activeButtonSprite : defaultButtonSpite);
    // The lambdas capture refs, not `this`, and test them before each use.
    engine::Ref<engine::ui::Button> target = button;
    auto settle = [target, isActive] {
        if (target) target->SetEnabled(!isActive);
    };
    if (!rectTransform) {
        settle();
        return;
    }
    engine::Ref<engine::ui::RectTransform> rect = rectTransform;
    // Starts from the present height: with the default positions, a rise interrupted at 12 goes
    // from 12 back to 0, without a jump.
    engine::TweenManager::To([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                             [rect](float y) {
                                 if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                             },
                             isActive ? activeYPosition : defaultYPosition, animationInfo.duration)
        .SetEase(animationInfo.curve)
        .SetTarget(this)
        .OnComplete(settle);
}

void ChooseShopButton::AddListener(std::function<void()> callback) {
    // A null button or empty callback is ignored; adding the same callback twice subscribes it
    // twice.
    if (button && callback) listeners_.push_back(button->OnClick.Subscribe(std::move(callback)));
}
