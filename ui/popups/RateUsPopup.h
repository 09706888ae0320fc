#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// Asks the player to rate the game in its store.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class RateUsPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;
};
