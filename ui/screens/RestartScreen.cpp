/*
 * Offers a restart after a loss and raises OnRestartNew once per showing. Both buttons and the
 * system back key end in Restart, which ignores repeats through isRestarted_. Show clears the
 * guards, so the same instance can be shown again.
 */
#include "ui/screens/RestartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/BackKey.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/UiManager.h"

#include <string>

void RestartScreen::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("restartButton", restartButton);
    v.Field("restartText", restartText);
    v.Field("percentText", percentText);
}

void RestartScreen::Start() {
    if (restartButton) subscriptions_.push_back(restartButton->OnClick.Subscribe([this] { Restart(); }));
    if (restartText) subscriptions_.push_back(restartText->OnClick.Subscribe([this] { Restart(); }));
    auto* levelManager = LevelManager::Instance();
    // Without a level manager the text shows 0 percent. percentPattern_ keeps the unformatted text
    // for another formatting.
    if (percentText) ScreenTexts::FormatOwn(*percentText, percentPattern_, std::to_string(levelManager ? levelManager->CalcProgressPercent() : 0));
}

void RestartScreen::Update() {
    // The back key is polled each frame, and its own flag makes it count once per showing.
    if (!isSystemBackClicked && engine::BackKey::WasPressedThisFrame()) {
        isSystemBackClicked = true;
        Restart();
    }
}

void RestartScreen::OnDestroy() {
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    BaseScreen::OnDestroy();
}

void RestartScreen::Show(std::any screenInfo) {
    BaseScreen::Show(std::move(screenInfo));
    if (auto* director = UiManager::Instance()) director->ShowRestartScreenCrossPromo();
    isSystemBackClicked = false;
    isRestarted_ = false;
}

void RestartScreen::Hide(std::function<void()> onComplete) {
    BaseScreen::Hide(std::move(onComplete));
    // Called right after the hide begins, not from onComplete, so the banner does not wait for the
    // screen to finish hiding.
    if (auto* director = UiManager::Instance()) director->HideRestartScreenCrossPromo();
}

void RestartScreen::Restart() {
    if (isRestarted_) return;
    isRestarted_ = true;
    OnRestartNew.Raise();
}
