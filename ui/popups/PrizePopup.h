#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The gift box: a skin or coins, opened free or for a rewarded video.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class PrizePopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;
};
