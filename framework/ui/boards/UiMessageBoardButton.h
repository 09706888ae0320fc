#pragma once

#include "framework/ui/boards/UiMessageBoardButtonType.h"

#include <functional>
#include <string>

namespace Orvik::Modules::Core::UI::MessageBoards {

// A message board button: its type (which names its label) and what a click does.
class UiMessageBoardButton {
public:
    UiMessageBoardButton() = default;
    UiMessageBoardButton(UiMessageBoardButtonType type, std::function<void()> action)
        : Type(type), Action(std::move(action)) {}

    // The label a button of this type shows; empty for None (the template's label stays).
    static std::string LabelOf(UiMessageBoardButtonType type);

    UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
    std::function<void()> Action;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
