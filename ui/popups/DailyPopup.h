#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The daily reward calendar.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class DailyPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;
};
