/*
 * Runs the choice after a loss as a race between a countdown, a restart and a revive video.
 * OnEnable fills the timer and starts the countdown routine, and Start wires the buttons. Revive
 * halts the countdown while the video is asked for, and the video's callbacks either resume it or
 * end the showing. Both endings set isEnded_ before they raise their event, so whichever comes
 * first shuts out the other.
 */
#include "ui/screens/DeadScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/input/BackKey.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/UiManager.h"

#include <cmath>
#include <string>

void DeadScreen::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("restartButton", restartButton);
    v.Field("restartText", restartText);
    v.Field("continueButton", continueButton);
    v.Field("continueCircleButton", continueCircleButton);
    v.Field("percentText", percentText);
    v.Field("timerText", timerText);
    v.Field("timerImage", timerImage);
    v.Field("timerTime", timerTime);
}

void DeadScreen::Inject(engine::Container& container) {
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void DeadScreen::OnEnable() {
    // The time is refilled here and not in StartCountdown, which has to continue from the time
    // left after a closed video.
    timerTimeTMP = timerTime;
    StartCountdown();
    // The restart button stays locked for 1.6 seconds; then it is shown and its text fades to an
    // alpha of 0.7 over 0.8 seconds.
    if (restartButton) restartButton->SetInteractable(false);
    engine::Ref<DeadScreen> self(this);
    engine::TweenManager::CreateSequence()
        .AppendInterval(1.6f)
        .AppendCallback([self] {
            if (!self || !self->restartButton) return;
            self->restartButton->SetInteractable(true);
            self->restartButton->GetGameObject().SetActive(true);
            engine::Ref<engine::ui::Text> text = self->restartText;
            if (!text) return;
            engine::TweenManager::To([text] { return text ? text->Color().a : 0.f; },
                                     [text](float a) {
                                         if (!text) return;
                                         glm::vec4 c = text->Color();
                                         c.a = a;
                                         text->SetColor(c);
                                     },
                                     0.7f, 0.8f)
                .SetTarget(self.Get());
        })
        .SetTarget(this);
}

void DeadScreen::Start() {
    if (restartButton) subscriptions_.push_back(restartButton->OnClick.Subscribe([this] { Restart(); }));
    if (continueButton) subscriptions_.push_back(continueButton->OnClick.Subscribe([this] { Revive(); }));
    if (continueCircleButton) subscriptions_.push_back(continueCircleButton->OnClick.Subscribe([this] { Revive(); }));
    auto* levelManager = LevelManager::Instance();
    if (percentText) ScreenTexts::FormatOwn(*percentText, percentPattern_, std::to_string(levelManager ? levelManager->CalcProgressPercent() : 0));
}

void DeadScreen::Update() {
    // The back key does not depend on the restart button being unlocked.
    if (engine::BackKey::WasPressedThisFrame()) Restart();
}

void DeadScreen::OnDestroy() {
    // The click handlers capture a plain this, so they are dropped before the screen goes away.
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    BaseScreen::OnDestroy();
}

void DeadScreen::Show(std::any screenInfo) {
    BaseScreen::Show(std::move(screenInfo));
    if (auto* director = UiManager::Instance()) director->ShowRestartScreenCrossPromo();
}

void DeadScreen::Hide(std::function<void()> onComplete) {
    BaseScreen::Hide(std::move(onComplete));
    // The promo is hidden as soon as the base call returns, not from onComplete.
    if (auto* director = UiManager::Instance()) director->HideRestartScreenCrossPromo();
}

void DeadScreen::StartCountdown() {
    // Two routines at once would both subtract the frame time and run the timer at double speed.
    StopCountdown();
    // Set before the routine starts: if its first step already finds the time used up, it clears
    // the flag, and a later set would undo that.
    countdownRunning_ = true;
    countdown_ = StartRoutine(Countdown());
}

void DeadScreen::StopCountdown() {
    StopRoutine(countdown_);
    countdownRunning_ = false;
}

engine::Routine DeadScreen::Countdown() {
    while (true) {
        // The end is tested before the subtraction, so the last value is drawn for one frame
        // before the restart.
        if (timerTimeTMP < 0.01f) {
            countdownRunning_ = false;
            Restart();
            co_return;
        }
        // With timerTime at 5 and 2.5 seconds left, the image is filled to 0.5 and the text shows
        // 2; at 3.5 seconds it shows 4.
        timerTimeTMP -= engine::Time::DeltaTime();
        if (timerImage) timerImage->SetFillAmount(timerTime > 0.f ? timerTimeTMP / timerTime : 0.f);
        // Rounded to the nearest whole second, halves to the even one.
        if (timerText) timerText->SetText(std::to_string(static_cast<int>(std::nearbyint(std::max(0.f, timerTimeTMP)))));
        co_await engine::NextFrame{};
    }
}

void DeadScreen::Revive() {
    // Both continue buttons lead here, so a second tap while a video is pending is ignored.
    if (isEnded_ || isVideoAsked_) return;
    // Stopped before the request, so the time cannot run out and restart the level behind the
    // video.
    StopCountdown();
    if (!m_ads) {
        engine::Log::Error("DeadScreen: no ad service; only a restart is left");
        return;
    }
    // Set before the call, because a callback that runs inside it clears the flag, and setting it
    // afterwards would block later tries.
    isVideoAsked_ = true;
    auto* levelManager = LevelManager::Instance();
    const bool challenge = levelManager && levelManager->CurrentLevelType() == LevelType::Challenge;
    // The callbacks may come after the screen is destroyed, so they test this reference instead of
    // using this.
    engine::Ref<DeadScreen> self(this);
    m_ads->TryShowRewardedVideo(
        [self] {
            // A close after the revive (or the restart) cannot start the countdown again.
            if (!self) return;
            self->isVideoAsked_ = false;
            // The countdown resumes from the time left: stopped at 3.2 seconds, it goes on from
            // 3.2.
            if (!self->isEnded_) self->StartCountdown();
        },
        [self] {
            if (!self || self->isEnded_) return;
            self->isEnded_ = true;
            // If the close came before the reward, the countdown is running again and has to be
            // stopped here.
            self->StopCountdown();
            OnReborn.Raise();
        },
        nullptr,
        [self](const std::string&) {
            // Clears the pending mark so that the continue buttons can ask for a video again.
            if (self) self->isVideoAsked_ = false;
        },
        challenge ? "challenge_revive" : "revive");
}

void DeadScreen::Restart() {
    // The button, the back key and the countdown all end here, and only the first one raises the
    // event.
    if (isEnded_) return;
    isEnded_ = true;
    StopCountdown();
    OnRestart.Raise();
}
