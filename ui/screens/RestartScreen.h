#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/screens/BaseScreen.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The screen after a loss on an early stage: only a restart.
class RestartScreen : public BaseScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Show(std::any screenInfo) override;
    void Hide(std::function<void()> onComplete) override;

    // Raised once per showing, whichever way the player restarts.
    static inline engine::Event<> OnRestartNew;

    // Editor settings.
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> restartText;
    engine::Ref<engine::ui::Text> percentText;

private:
    void Restart();

    bool isSystemBackClicked = false;
    bool isRestarted_ = false;
    std::string percentPattern_;
    std::vector<engine::Subscription> subscriptions_;
};
