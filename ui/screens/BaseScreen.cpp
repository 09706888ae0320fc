/*
 * Runs a screen from show to destruction. Show and Hide start the animations and wait in a tween
 * sequence for the time these report; FinishHide then releases the input lock, destroys the object
 * and runs the stored completions. Each wait has the screen as its tween target, so one Kill in
 * Hide or OnDestroy cancels it.
 */
#include "ui/screens/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "ui/core/TouchManager.h"
#include "ui/core/UiTiming.h"

#include <algorithm>
#include <exception>

void BaseScreen::Show(std::any screenInfo) {
    if (isNeedDisableTouchOnShow) TouchManager::DisableInput(LockOwner());
    GetGameObject().SetActive(true);
    currentScreenInfo = std::move(screenInfo);

    const float longest = BaseAnimation::ShowAll(animations);
    // With nothing to wait for, the lock taken above is released within the same call.
    if (IsNoWait(longest)) {
        TouchManager::EnableInput(LockOwner());
        return;
    }
    engine::Ref<BaseScreen> self(this);
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(longest).AppendCallback([self] {
        if (self) TouchManager::EnableInput(self->LockOwner());
    });
    // Unscaled: a paused game (time scale 0) must not keep the input locked.
    wait.SetUpdate(true);
    wait.SetTarget(self);
}

void BaseScreen::Hide(std::function<void()> onComplete) {
    // Queued before the hiding test, so a second caller's completion still runs when the first
    // hide ends.
    if (onComplete) onHideComplete_.push_back(std::move(onComplete));
    if (hiding_) return;
    hiding_ = true;

    // Stops a show wait still running, which would otherwise release the input in the middle of
    // the hide.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (LocksInputWhileHiding()) TouchManager::DisableInput(LockOwner());

    const float longest = BaseAnimation::HideAll(animations);
    if (IsNoWait(longest)) {
        FinishHide();
        return;
    }
    engine::Ref<BaseScreen> self(this);
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(longest).AppendCallback([self] {
        if (self) self->FinishHide();
    });
    wait.SetUpdate(true);
    wait.SetTarget(self);
}

void BaseScreen::FinishHide() {
    // Released whatever the flags say, so a show lock left by a cut-short show goes too.
    TouchManager::EnableInput(LockOwner());
    // Moved to a local list, so the completions do not run from a member of the destroyed screen.
    auto callbacks = std::move(onHideComplete_);
    onHideComplete_.clear();
    engine::Lifecycle::Destroy(GetGameObject());
    for (auto& callback : callbacks) {
        if (!callback) continue;
        // Caught one by one, so a throwing completion does not stop those after it.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error("Screen '{}': a hide completion threw: {}", Name(), e.what());
        }
    }
}

void BaseScreen::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // A screen destroyed before its hide ended (its scene unloading) takes its lock with it.
    TouchManager::EnableInput(LockOwner());
}

void BaseScreen::FILL_ANIMATION_DEBUG() {
    animations.clear();
    for (auto* animation : GetGameObject().GetComponentsInChildren<BaseAnimation>(false)) animations.emplace_back(animation);
}

// Separate from the override, so derived kinds can add these fields to their own.
void BaseScreen::BaseScreenFields(engine::FieldVisitor& v) {
    v.Field("screenType", screenType, kScreenTypeNames);
    v.Field("animations", animations);
    v.Field("isNeedDisableTouchOnShow", isNeedDisableTouchOnShow);
    v.Field("isNeedDisableTouchOnHide", isNeedDisableTouchOnHide);
}

void BaseScreen::Fields(engine::FieldVisitor& v) { BaseScreenFields(v); }
