/*
 * Declares the settings and state of a looping hand hint: the public fields are tuned in the
 * editor, the private ones are filled in Awake and Start.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "gameplay/AnimationInfo.h"

#include <glm/glm.hpp>

class Ball;

// The hand that sways over the shot area until the player's first drag.
class TutorialAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::ui::Image> tutorialImage;
    // Seconds before the first pass, used only once the player has completed enough levels.
    float delayForStart = 0.f;
    float delayBetweenAnimations = 0.f;
    float centerInterval = 0.3f;
    float downScale = 1.f;
    AnimationInfo downScaleAnimationInfo;
    // Reach to each side of the centre, so 30 gives a sway 60 wide.
    float xAnimationDistance = 30.f;
    AnimationInfo distanceAnimationInfo;
    float endScale = 1.f;
    AnimationInfo endScaleAnimationInfo;

private:
    static constexpr float kFadeDuration = 0.3f;

    void TryStartAnimation();
    void StartAnimation(glm::vec2 centre);
    void HideHand();

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Ball> ball;
    // The image's own colour with alpha 0, from which each pass starts.
    glm::vec4 color{1.f, 1.f, 1.f, 0.f};
    engine::Subscription ballDrag;
};
