#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "ui/screens/BaseScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

// The lose screen: continue the level for a rewarded video within a countdown, or restart.
class DeadScreen : public BaseScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Show(std::any screenInfo) override;
    void Hide(std::function<void()> onComplete) override;

    float SecondsLeft() const { return timerTimeTMP; }
    bool IsCountdownRunning() const { return countdownRunning_; }

    // The player gave up, or the countdown ran out (once per showing).
    static inline engine::Event<> OnRestart;
    // The revive video paid: the level goes on (once per showing).
    static inline engine::Event<> OnReborn;

    // Editor settings.
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Text> restartText;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> continueCircleButton;
    engine::Ref<engine::ui::Text> percentText;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Image> timerImage;
    float timerTime = 5.f;

private:
    void StartCountdown();
    void StopCountdown();
    engine::Routine Countdown();
    void Revive();
    void Restart();

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    float timerTimeTMP = 5.f;
    engine::RoutineHandle countdown_;
    bool countdownRunning_ = false;
    bool isEnded_ = false;  // restarted or revived: this showing is over
    bool isVideoAsked_ = false;
    std::string percentPattern_;
    std::vector<engine::Subscription> subscriptions_;
};
