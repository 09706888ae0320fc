#pragma once

#include "framework/ui/UIPanelData.h"

#include <string>

namespace Orvik::TransactScreen::UI::Panels {

// What the curtain is asked to do: open (hide the shadow) or close, with or without animation.
class TransactData : public Orvik::Core::UI::UIPanelData {
public:
    TransactData() = default;
    TransactData(bool isOpen, bool isInstant) : IsOpen(isOpen), IsInstant(isInstant) {}

    std::string ToString() const;

    bool IsOpen = false;
    bool IsInstant = false;
};

}  // namespace Orvik::TransactScreen::UI::Panels
