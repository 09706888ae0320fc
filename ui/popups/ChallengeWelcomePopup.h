#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The challenge intro: its prize and the button that starts the challenge.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class ChallengeWelcomePopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;

    // The player started the challenge.
    static inline engine::Event<> OnChallengeStart;
};
