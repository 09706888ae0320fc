#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The skin offer: one locked skin for its price, or a given skin free.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class BuyHumanPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;

    // The player turned the offer down.
    static inline engine::Event<> OnSkip;
};
