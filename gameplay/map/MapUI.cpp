/*
 * Plays a looping drag hint when swiping becomes available and ends it at the first swipe. Start
 * records the hint's resting height and hides it; OnSwipeAvailable leads to ShowHint, which starts
 * PlayHintOnce, and each finished round starts the next. HideHint and OnDestroy stop the loop by
 * killing what runs under this object's address.
 */
#include "gameplay/map/MapUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/map/MapSwipeController.h"

#include <algorithm>

namespace {
engine::ui::RectTransform* RectOf(engine::ui::Image* image) {
    return image ? image->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}
}  // namespace

void MapUI::Fields(engine::FieldVisitor& v) {
    v.Field("playButton", playButton);
    v.Field("cameraTutorialAnimation", cameraTutorialAnimation);
    v.Field("yOffset", yOffset);
    v.Field("yOffsetAnimationInfo", yOffsetAnimationInfo);
    v.Field("tapAnimationInfo", tapAnimationInfo);
    v.Field("tappedScale", tappedScale);
}

void MapUI::Awake() {
    // The play button leads nowhere from the map yet; it only takes the tap.
    if (engine::ui::Button* play = playButton.Get()) subscriptions.push_back(play->OnClick.Subscribe([] {}));
    subscriptions.push_back(MapSwipeController::OnBeginSwipe.Subscribe([this](engine::ui::PointerEventData&) { HideHint(); }));
    subscriptions.push_back(MapSwipeController::OnSwipeAvailable.Subscribe([this] { ShowHint(); }));
}

void MapUI::Start() {
    // The resting height is read before any round has moved the hint; every round returns to it
    // and rises from it.
    if (engine::ui::RectTransform* rect = RectOf(cameraTutorialAnimation.Get())) beginYAnchoredPosition = rect->AnchoredPosition().y;
    if (cameraTutorialAnimation) cameraTutorialAnimation->GetGameObject().SetActive(false);
}

void MapUI::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    subscriptions.clear();
}

void MapUI::ShowHint() {
    engine::ui::Image* hint = cameraTutorialAnimation.Get();
    // isHintShown keeps a repeated OnSwipeAvailable from starting a second loop over the first.
    if (!hint || isHintShown || isHintDone) return;
    isHintShown = true;
    hint->GetGameObject().SetActive(true);
    PlayHintOnce();
}

// One round of the hint: back to its place, pressed, moved up, released; then again.
void MapUI::PlayHintOnce() {
    engine::ui::RectTransform* rect = RectOf(cameraTutorialAnimation.Get());
    // Checked at every round, so the loop also ends if the image is gone.
    if (!rect || !isHintShown) return;
    // The tweens run after this method returns, so their lambdas hold Refs and test them at each
    // call.
    engine::Ref<engine::ui::RectTransform> target(rect);
    engine::Ref<MapUI> self(this);
    const auto scaleTo = [target](float scale, const AnimationInfo& info) {
        engine::Tween tween = engine::TweenManager::To([target] { return target ? target->GetTransform().LocalScale() : glm::vec3(1.f); },
                                                       [target](glm::vec3 s) {
                                                           if (target) target->GetTransform().SetLocalScale(s);
                                                       },
                                                       glm::vec3(scale), std::max(info.duration, 0.f));
        tween.SetEase(info.curve);
        return tween;
    };
    // The goal is absolute: with a resting y of 100 and a yOffset of 50, every round rises to 150
    // and never adds up.
    engine::Tween up = engine::TweenManager::To([target] { return target ? target->AnchoredPosition().y : 0.f; },
                                                [target](float y) {
                                                    if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                                                },
                                                beginYAnchoredPosition + yOffset, std::max(yOffsetAnimationInfo.duration, 0.f));
    up.SetEase(yOffsetAnimationInfo.curve);

    const float begin = beginYAnchoredPosition;
    engine::Sequence round = engine::TweenManager::CreateSequence();
    // The reset is a step of the sequence, so it happens when the round starts playing. Without it
    // the second round would begin at the raised height.
    round.AppendCallback([target, begin] {
        if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, begin});
    });
    round.Append(scaleTo(tappedScale, tapAnimationInfo));
    round.Append(up);
    round.Append(scaleTo(1.f, tapAnimationInfo));
    // Marks the sequence with the key that HideHint and OnDestroy pass to Kill.
    round.SetTarget(this);
    round.OnComplete([self] {
        if (self) self->PlayHintOnce();
    });
}

void MapUI::HideHint() {
    // Set before the early return, so a swipe that comes while no hint is showing still rules out
    // a later one.
    isHintDone = true;
    if (!isHintShown) return;
    isHintShown = false;
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (cameraTutorialAnimation) cameraTutorialAnimation->GetGameObject().SetActive(false);
}
