#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

// Put on a UI button: every click of it is raised as one class-level event, which the button
// sound and the button haptic hear.
class ButtonTaptic : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static inline engine::Event<> OnAnyButtonClick;

private:
    engine::Subscription click_;
};
