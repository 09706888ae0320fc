/*
 * Gives each button type its fixed label text.
 */
#include "framework/ui/boards/UiMessageBoardButton.h"

namespace Orvik::Modules::Core::UI::MessageBoards {

std::string UiMessageBoardButton::LabelOf(UiMessageBoardButtonType type) {
    switch (type) {
        case UiMessageBoardButtonType::Ok: return "Ok";
        case UiMessageBoardButtonType::No: return "No";
        case UiMessageBoardButtonType::Confirm: return "Confirm";
        case UiMessageBoardButtonType::Exit: return "Exit";
        // None leaves the switch and reaches the empty string below, as does a value outside the
        // enum.
        case UiMessageBoardButtonType::None: break;
    }
    return {};
}

}  // namespace Orvik::Modules::Core::UI::MessageBoards
