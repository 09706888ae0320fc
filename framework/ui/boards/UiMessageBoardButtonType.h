/*
 * Names the button kinds; None is a button's default type.
 */
#pragma once

namespace Orvik::Modules::Core::UI::MessageBoards {

enum class UiMessageBoardButtonType { None = 0, Ok = 1, No = 2, Confirm = 3, Exit = 4 };

}  // namespace Orvik::Modules::Core::UI::MessageBoards
