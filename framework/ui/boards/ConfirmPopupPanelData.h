/*
 * Holds what a one-button board shows and does: the message, and a button whose type picks the
 * label and whose action runs on a click.
 */
#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/boards/UiMessageBoardButton.h"

#include <string>

namespace Orvik::Modules::Core::UI::MessageBoards {

class ConfirmPopupPanelData : public Orvik::Core::UI::UIPanelData {
public:
    // Leaves the message empty and the button at its own defaults.
    ConfirmPopupPanelData() = default;
    ConfirmPopupPanelData(std::string message, UiMessageBoardButton button)
        : Message(std::move(message)), Button(std::move(button)) {}

    std::string Message;
    UiMessageBoardButton Button;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
