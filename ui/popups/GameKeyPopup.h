#pragma once

#include "engine/core/Event.h"
#include "ui/popups/BasePopup.h"

// The key chest: three keys open chests of coins or a skin.
// For now it closes as soon as it has shown, so the after-level chain goes on.
class GameKeyPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> hidedCallback) override;
};
