/*
 * Carries the content of a two-button dialogue: the message and a confirm and a decline button,
 * each with its own type and click action.
 */
#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/boards/UiMessageBoardButton.h"

#include <string>

namespace Orvik::Modules::Core::UI::MessageBoards {

class DialoguePopupPanelData : public Orvik::Core::UI::UIPanelData {
public:
    DialoguePopupPanelData() = default;
    // Strings and buttons are taken by value and moved in, so a caller passing temporaries pays
    // for no extra copy of the actions.
    DialoguePopupPanelData(std::string message, UiMessageBoardButton confirmButton, UiMessageBoardButton declineButton)
        : Message(std::move(message)), ConfirmButton(std::move(confirmButton)), DeclineButton(std::move(declineButton)) {}

    std::string Message;
    UiMessageBoardButton ConfirmButton;
    UiMessageBoardButton DeclineButton;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
