/*
 * Holds what the level progress bars share: sliding in and out, the list of markers, and the event
 * subscriptions. Awake records the resting height and parks the bar out of view. While subscribed,
 * a bar receives the new level's stages through OnUiForCreatedLevelCreated, where the derived
 * kinds create markers and later fill them from their own events. When the level is destroyed, the
 * markers are deleted and the subscriptions end, so the bar must be subscribed again for the next
 * level.
 */
#include "ui/hud/StagesBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/LevelManager.h"
#include "ui/hud/BaseStageImage.h"
#include "ui/screens/UiManager.h"

void StagesBar::Fields(engine::FieldVisitor& v) {
    v.Field("showAnimationInfo", showAnimationInfo);
    v.Field("yOffset", yOffset);
    v.Field("animaionTransform", animaionTransform);
    v.Field("stagesTransform", stagesTransform);
    v.Field("stageCircle", stageCircle);
}

void StagesBar::Awake() {
    existedStages.clear();
    // Must be read before Hide moves the transform, or the hidden height would become the resting
    // one. With a resting y of -50 and an offset of 300, the bar hides at 250 and returns to -50.
    if (animaionTransform) beginYPosition = animaionTransform->AnchoredPosition().y;
    Hide(true);
}

void StagesBar::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    UnsubscribeOnEvents();
}

BaseStageImage* StagesBar::StageImageAt(int index) const {
    // Out-of-range indexes give null, which callers rely on when they ask for the marker after the
    // last one.
    if (index < 0 || index >= static_cast<int>(existedStages.size())) return nullptr;
    return existedStages[static_cast<size_t>(index)].Get();
}

void StagesBar::Show() {
    // Activated before the slide starts, so the bar can be seen while it moves in.
    SetActiveParts(true);
    isHided = false;
    // Stops a hide still in progress, whose end step would deactivate the bar that has just been
    // shown.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    SlideTo(beginYPosition, false);
}

void StagesBar::Hide(bool isImmediately) {
    isHided = true;
    engine::TweenManager::Kill(static_cast<const void*>(this));
    const float y = beginYPosition + yOffset;
    if (isImmediately) {
        // The slide completed at once, its end step included.
        if (animaionTransform) animaionTransform->SetAnchoredPosition({animaionTransform->AnchoredPosition().x, y});
        SetActiveParts(false);
        return;
    }
    SlideTo(y, true);
}

void StagesBar::SubscribeOnEvents() {
    if (isSubscribed_) return;
    isSubscribed_ = true;
    Listen(LevelManager::OnLevelDestroyed.Subscribe([this] { OnLevelDestroyed(); }));
    Listen(UiManager::OnUiForCreatedLevelCreated.Subscribe([this](const std::vector<Stage*>& stages) { OnUiForCreatedLevelCreated(stages); }));
}

void StagesBar::UnsubscribeOnEvents() {
    // Listen puts the derived kinds' subscriptions in this same list, so their handlers end here
    // too.
    subscriptions_.clear();
    isSubscribed_ = false;
}

BaseStageImage* StagesBar::CreateStageImage() {
    const engine::GameObject* prototype = stageCircle.Get();
    if (!prototype) {
        engine::Log::Error("{}: no stage marker template ('{}')", Name(), stageCircle.Path());
        return nullptr;
    }
    // Without a container for the markers they become children of the bar itself.
    engine::Transform* parent = stagesTransform ? &stagesTransform->GetTransform() : &GetTransform();
    engine::GameObject* marker = engine::Instantiate(*prototype, parent);
    auto* image = marker ? marker->GetComponent<BaseStageImage>() : nullptr;
    if (!image) {
        engine::Log::Error("{}: the stage marker template '{}' has no marker", Name(), stageCircle.Path());
        // The copy already exists under the parent, so it is removed again to leave no stray
        // object outside existedStages.
        if (marker) engine::Lifecycle::DestroyImmediate(*marker);
        return nullptr;
    }
    // Gives the marker a known empty state before it is listed. Under an inactive bar this runs
    // before the marker's own Awake.
    image->Reset();
    existedStages.emplace_back(image);
    return image;
}

void StagesBar::FillStagesUpTo(int stageNumber) {
    if (stageNumber < 0 || stageNumber >= static_cast<int>(existedStages.size())) return;
    // Fills from the first marker every time, so earlier ones are right even if their event was
    // missed. With 5 markers, stage 1 fills markers 0 and 1 and half fills 2; stage 4 fills all
    // five and has no next.
    for (int i = 0; i <= stageNumber; ++i) {
        if (auto* image = StageImageAt(i)) image->Fill();
    }
    if (auto* next = StageImageAt(stageNumber + 1)) next->HalfFill();
}

void StagesBar::KeepHidden() {
    if (isHided) Hide(false);
}

float StagesBar::StageImageWidth() const {
    const engine::GameObject* prototype = stageCircle.Get();
    auto* rect = prototype ? prototype->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->SizeDelta().x : 0.f;
}

void StagesBar::OnLevelDestroyed() {
    for (auto& image : existedStages) {
        // Each reference is checked because a marker may already have been destroyed elsewhere.
        if (image) engine::Lifecycle::DestroyImmediate(image->GetGameObject());
    }
    existedStages.clear();
    UnsubscribeOnEvents();
}

void StagesBar::SetActiveParts(bool active) {
    GetGameObject().SetActive(active);
    if (stagesTransform) stagesTransform->GetGameObject().SetActive(active);
}

void StagesBar::SlideTo(float y, bool deactivateAtEnd) {
    if (!animaionTransform) {
        // With nothing to slide there is no tween to wait for, so the end step of a hide runs at
        // once.
        if (deactivateAtEnd) SetActiveParts(false);
        return;
    }
    engine::Ref<engine::ui::RectTransform> rect = animaionTransform;
    engine::Ref<StagesBar> self(this);
    auto tween = engine::TweenManager::To([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                                          [rect](float value) {
                                              // Only y is animated; x is read again at each step,
                                              // so a change made to it meanwhile is kept.
                                              if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                                          },
                                          y, showAnimationInfo.duration);
    tween.SetEase(showAnimationInfo.curve).SetTarget(this);
    if (deactivateAtEnd) {
        tween.OnComplete([self] {
            if (self) self->SetActiveParts(false);
        });
    }
}
