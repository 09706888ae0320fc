/*
 * Plays a looping hand animation as a chain of tween sequences. Awake hides the hand and listens
 * for a ball drag; Start collects the camera, the ball and the image colour, then begins the first
 * pass at once or after a delay. Each pass ends in a callback that waits and starts the next one.
 * Every sequence has this component as its target, which is how a drag or OnDestroy can stop the
 * loop at whatever point it has reached.
 */
#include "gameplay/TutorialAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BezieControll.h"
#include "gameplay/LevelManager.h"

namespace {
constexpr const char* kMainCameraTag = "MainCamera";
// Players before this level see the hand at once; later ones after a delay.
constexpr int kLevelsForDelayedHand = 2;

// Takes the first enabled camera on an active object with the tag, going through the loaded scenes
// in order. A tagged object without an enabled camera is passed over and the search goes on.
engine::Camera* FindMainCamera() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object->ActiveInHierarchy() || !object->CompareTag(kMainCameraTag)) continue;
            if (auto* camera = object->GetComponent<engine::Camera>(); camera && camera->Enabled()) return camera;
        }
    }
    return nullptr;
}
}  // namespace

void TutorialAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("tutorialImage", tutorialImage);
    v.Field("delayForStart", delayForStart);
    v.Field("delayBetweenAnimations", delayBetweenAnimations);
    v.Field("centerInterval", centerInterval);
    v.Field("downScale", downScale);
    v.Field("downScaleAnimationInfo", downScaleAnimationInfo);
    v.Field("xAnimationDistance", xAnimationDistance);
    v.Field("distanceAnimationInfo", distanceAnimationInfo);
    v.Field("endScale", endScale);
    v.Field("endScaleAnimationInfo", endScaleAnimationInfo);
}

void TutorialAnimation::Awake() {
    ballDrag = BezieControll::OnBallDrag.Subscribe([this](bool, const BezieCurve&) {
        // Kill comes before hiding: a sequence left running would go on to its callback and bring
        // the hand back.
        engine::TweenManager::Kill(static_cast<const void*>(this));
        HideHand();
    });
    HideHand();
}

void TutorialAnimation::Start() {
    mainCamera = FindMainCamera();
    if (tutorialImage) {
        color = tutorialImage->Color();
        // Zero alpha lets each pass fade in from invisible, since StartAnimation puts this colour
        // on the image first.
        color.a = 0.f;
    }
    if (LevelManager* manager = LevelManager::Instance()) ball = manager->GetBall();
    TryStartAnimation();
}

void TutorialAnimation::OnDestroy() {
    // The drag handler holds a raw `this`, so the subscription is dropped before the rest is torn
    // down.
    ballDrag = {};
    HideHand();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void TutorialAnimation::HideHand() {
    if (tutorialImage) tutorialImage->SetEnabled(false);
}

void TutorialAnimation::TryStartAnimation() {
    // The camera and the ball serve only as a condition here: without either one, or without the
    // image, no hand is shown.
    if (!mainCamera || !ball || !tutorialImage) return;
    auto* rect = tutorialImage->GetGameObject().GetComponent<engine::ui::RectTransform>();
    // Read once, before anything moves, and handed from pass to pass, so the sway can't drift away
    // from its starting place.
    const glm::vec2 centre = rect ? rect->AnchoredPosition() : glm::vec2(0.f);
    const StatisticsManager* statistics = StatisticsManager::Instance();
    const int completedLevels = statistics ? statistics->LastCompletedLevel() : 0;
    // With 0 or 1 completed levels the hand shows at once; from 2 on it waits `delayForStart`.
    // Missing statistics count as 0, so they also give no wait.
    if (completedLevels < kLevelsForDelayedHand) {
        StartAnimation(centre);
        return;
    }
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(delayForStart).AppendCallback([this, centre] { StartAnimation(centre); });
    wait.SetTarget(engine::Ref<TutorialAnimation>(this));
}

void TutorialAnimation::StartAnimation(glm::vec2 centre) {
    engine::ui::Image* image = tutorialImage.Get();
    if (!image) return;
    auto* rect = image->GetGameObject().GetComponent<engine::ui::RectTransform>();
    engine::Transform& hand = image->GetTransform();
    image->SetColor(color);
    image->SetEnabled(true);

    // The tweens run over later frames, when the image may be gone, so they hold Refs and test
    // them on each use.
    const engine::Ref<engine::ui::Image> imageRef(image);
    const engine::Ref<engine::ui::RectTransform> rectRef(rect);
    const engine::Ref<engine::Transform> handRef(&hand);
    auto scaleTo = [handRef](float scale, const AnimationInfo& info) {
        return engine::TweenManager::To([handRef] { return handRef ? handRef->LocalScale() : glm::vec3(1.f); },
                                        [handRef](glm::vec3 s) {
                                            if (handRef) handRef->SetLocalScale(s);
                                        },
                                        glm::vec3(scale), info.duration)
            .SetEase(info.curve);
    };
    // Changes alpha alone, reading the current colour each time so that red, green and blue stay
    // as they are.
    auto fadeTo = [imageRef](float alpha) {
        return engine::TweenManager::To(
            [imageRef] { return imageRef ? imageRef->Color().a : 0.f; },
            [imageRef](float a) {
                if (!imageRef) return;
                glm::vec4 c = imageRef->Color();
                c.a = a;
                imageRef->SetColor(c);
            },
            alpha, kFadeDuration);
    };
    // Drives x only; y is written back as the centre's on every step.
    auto moveXTo = [this, rectRef, centre](float x) {
        return engine::TweenManager::To(
                   [rectRef] { return rectRef ? rectRef->AnchoredPosition().x : 0.f; },
                   [rectRef, centre](float value) {
                       if (rectRef) rectRef->SetAnchoredPosition({value, centre.y});
                   },
                   x, distanceAnimationInfo.duration)
            .SetEase(distanceAnimationInfo.curve);
    };

    engine::Sequence sequence = engine::TweenManager::CreateSequence();
    // One pass: scale to `downScale` while fading in, sway left and back, rest, sway right and
    // back, then scale to `endScale` while fading out. With the centre at x = 0 and a distance of
    // 30, x goes 0, -30, 0, 30, 0. Join runs the fade beside the scale instead of after it.
    sequence.Append(scaleTo(downScale, downScaleAnimationInfo)).Join(fadeTo(1.f));
    sequence.Append(moveXTo(centre.x - xAnimationDistance));
    sequence.Append(moveXTo(centre.x));
    sequence.AppendInterval(centerInterval);
    sequence.Append(moveXTo(centre.x + xAnimationDistance));
    sequence.Append(moveXTo(centre.x));
    sequence.Append(scaleTo(endScale, endScaleAnimationInfo)).Join(fadeTo(0.f));
    sequence.AppendCallback([this, rectRef, centre] {
        // Position and scale are put back here because the next pass starts from whatever the hand
        // has at that time.
        HideHand();
        if (rectRef) rectRef->SetAnchoredPosition(centre);
        if (tutorialImage) tutorialImage->GetTransform().SetLocalScale(glm::vec3(1.f));
        engine::Sequence pause = engine::TweenManager::CreateSequence();
        pause.AppendInterval(delayBetweenAnimations).AppendCallback([this, centre] { StartAnimation(centre); });
        // The pause needs the target too; without it a drag between passes would not stop the next
        // one.
        pause.SetTarget(engine::Ref<TutorialAnimation>(this));
    });
    sequence.SetTarget(engine::Ref<TutorialAnimation>(this));
}
