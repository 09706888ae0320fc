#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/AnimationInfo.h"

#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The map's canvas: the play button, and the drag hint shown once the map can be scrolled,
// until the first drag.
class MapUI : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Image> cameraTutorialAnimation;
    float yOffset = 0.f;
    AnimationInfo yOffsetAnimationInfo;
    AnimationInfo tapAnimationInfo;
    float tappedScale = 0.9f;

private:
    void ShowHint();
    void HideHint();
    void PlayHintOnce();

    float beginYAnchoredPosition = 0.f;
    bool isHintShown = false;
    bool isHintDone = false;  // the first drag ends the hint for good
    std::vector<engine::Subscription> subscriptions;
};
