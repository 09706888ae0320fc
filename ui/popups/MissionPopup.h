#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The missions and their gift.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class MissionPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;
};
