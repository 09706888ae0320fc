/*
 * Declares a board with two buttons, each with a label, a saved default text and a click
 * subscription of its own. The data class supplies the message and both buttons; the handlers
 * differ only in which of the two they pass on.
 */
#pragma once

#include "framework/ui/boards/DialoguePopupPanelData.h"
#include "framework/ui/boards/UIMessageBoard.h"

#include "engine/core/Subscription.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Orvik::Modules::Core::UI::MessageBoards {

// A two-button message board: confirm and decline.
class DialoguePopupPanel : public UIMessageBoard<DialoguePopupPanelData> {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Sets the message and both labels; this is the only place where the labels change.
    void Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;
    // Replaces the message only; the labels stay, the new buttons' actions take effect.
    void UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;

    void OnConfirmButtonClick();
    void OnDeclineButtonClick();

    engine::Ref<engine::ui::Text> m_message;
    engine::Ref<engine::ui::Text> m_confirmButtonName;
    engine::Ref<engine::ui::Text> m_declineButtonName;
    engine::Ref<engine::ui::Button> m_confirmButton;
    engine::Ref<engine::ui::Button> m_declineButton;

private:
    // Takes a pointer to one of the data's two button members; a null Data runs no action but
    // still closes the board.
    void Click(const UiMessageBoardButton DialoguePopupPanelData::*button);

    // Template texts read once in Awake, shown when a button's type is None.
    std::string m_confirmButtonDefaultName;
    std::string m_declineButtonDefaultName;
    // Both callbacks capture this panel, so their subscriptions are kept as its members.
    engine::Subscription m_confirmClick;
    engine::Subscription m_declineClick;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
