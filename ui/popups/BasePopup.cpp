/*
 * Opens and closes a popup, holding an input lock while its animations run. Show takes the lock
 * and releases it after the longest animation; Hide takes it again, plays the closing animations
 * and ends in FinishHide, which frees the input, runs the callback and destroys the object. A
 * popup therefore serves for one showing.
 */
#include "ui/popups/BasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "ui/core/TouchManager.h"
#include "ui/core/UiTiming.h"

#include <algorithm>
#include <exception>

namespace {
// The position is the number of the type; the two blanks hold 6 and 7, so "Daily" stays at 8.
const std::string_view kPopupTypeNames[] = {"GameKey", "Prize", "BuyHuman", "GDPR",    "RateUs", "ChallengeWelcome",
                                            "",        "",      "Daily",    "Mission"};
}  // namespace

void BasePopup::Show(std::any popupInfo, std::function<void()> callback) {
    hidedCallback = std::move(callback);
    info = std::move(popupInfo);
    TouchManager::DisableInput(LockOwner());

    // The address of id_ tags the wait below. Showing again kills the earlier wait, so it cannot
    // release the lock in the middle of the new animations.
    if (id_) engine::TweenManager::Kill(id_.get());
    id_ = std::make_shared<int>(0);
    GetGameObject().SetActive(true);

    const float longest = BaseAnimation::ShowAll(animations);
    if (IsNoWait(longest)) {
        TouchManager::EnableInput(LockOwner());
    } else {
        engine::Ref<BasePopup> self(this);
        engine::Sequence wait = engine::TweenManager::CreateSequence();
        wait.AppendInterval(longest).AppendCallback([self] {
            if (self) TouchManager::EnableInput(self->LockOwner());
        });
        // Unscaled: a paused game (time scale 0) must not keep the input locked.
        wait.SetUpdate(true);
        wait.SetId(id_.get());
        wait.SetLink(LifeToken());
    }
    isHideAvailable = true;
}

void BasePopup::Hide() {
    if (!isHideAvailable) return;
    // Cleared before the event is raised, so a listener that calls Hide again, or a second tap,
    // returns at the check above.
    isHideAvailable = false;

    TouchManager::DisableInput(LockOwner());
    OnPopupHide.Raise();

    const float longest = BaseAnimation::HideAll(animations);
    // With nothing to wait for, the popup is finished within this call, so the callback runs
    // before Hide returns.
    if (IsNoWait(longest)) {
        FinishHide();
        return;
    }
    engine::Ref<BasePopup> self(this);
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(longest).AppendCallback([self] {
        if (self) self->FinishHide();
    });
    wait.SetUpdate(true);
    // Uses the tag from Show, which OnDestroy kills, or the popup's own address if there is none.
    wait.SetId(id_ ? id_.get() : static_cast<const void*>(this));
    wait.SetLink(LifeToken());
}

void BasePopup::FinishHide() {
    // Released before the callback, so whatever the callback opens does not start under this
    // popup's lock.
    TouchManager::EnableInput(LockOwner());
    // Moved out and cleared first, so the callback cannot run twice if it leads back here.
    auto callback = std::move(hidedCallback);
    hidedCallback = nullptr;
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error("Popup '{}': its hide callback threw: {}", Name(), e.what());
        }
    }
    // Reached even when the callback threw a standard exception, so the popup does not stay on
    // screen.
    engine::Lifecycle::Destroy(GetGameObject());
}

void BasePopup::OnDestroy() {
    if (id_) engine::TweenManager::Kill(id_.get());
    // A popup destroyed before its hide ended (its scene unloading) takes its lock with it.
    TouchManager::EnableInput(LockOwner());
}

void BasePopup::FILL_ANIMATION_DEBUG() {
    // Rebuilt from empty, so repeated calls add no duplicates.
    animations.clear();
    for (auto* animation : GetGameObject().GetComponentsInChildren<BaseAnimation>(false)) animations.emplace_back(animation);
}

void BasePopup::BasePopupFields(engine::FieldVisitor& v) {
    v.Field("popupType", popupType, kPopupTypeNames);
    v.Field("animations", animations);
}

void BasePopup::Fields(engine::FieldVisitor& v) { BasePopupFields(v); }
