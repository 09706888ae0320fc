/*
 * Fills a two-button board from its data and answers a click on either button. Awake saves both
 * template labels and connects the buttons, so it must run before Initialize writes new labels.
 * Both click handlers go through one Click, which runs the chosen button's action and then asks
 * for the hide.
 */
#include "framework/ui/boards/DialoguePopupPanel.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvik::Modules::Core::UI::MessageBoards {

namespace {
// A missing label is skipped. Type None shows the template's text, so a reused board does not keep
// the label of an earlier dialogue.
void SetLabel(engine::ui::Text* label, const UiMessageBoardButton& button, const std::string& defaultName) {
    if (!label) return;
    label->SetText(button.Type == UiMessageBoardButtonType::None ? defaultName : UiMessageBoardButton::LabelOf(button.Type));
}
}  // namespace

void DialoguePopupPanel::Fields(engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_message", m_message);
    v.Field("m_confirmButtonName", m_confirmButtonName);
    v.Field("m_declineButtonName", m_declineButtonName);
    v.Field("m_confirmButton", m_confirmButton);
    v.Field("m_declineButton", m_declineButton);
}

void DialoguePopupPanel::Awake() {
    if (auto* label = m_confirmButtonName.Get()) m_confirmButtonDefaultName = label->GetText();
    if (auto* label = m_declineButtonName.Get()) m_declineButtonDefaultName = label->GetText();
    if (auto* button = m_confirmButton.Get()) m_confirmClick = button->OnClick.Subscribe([this] { OnConfirmButtonClick(); });
    if (auto* button = m_declineButton.Get()) m_declineClick = button->OnClick.Subscribe([this] { OnDeclineButtonClick(); });
}

void DialoguePopupPanel::Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    // The base has cast the data by now; null or data of a wrong class leaves the texts as they
    // were.
    if (!Data) return;
    if (auto* message = m_message.Get()) message->SetText(Data->Message);
    SetLabel(m_confirmButtonName.Get(), Data->ConfirmButton, m_confirmButtonDefaultName);
    SetLabel(m_declineButtonName.Get(), Data->DeclineButton, m_declineButtonDefaultName);
}

void DialoguePopupPanel::UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    // Without new data the old message stays on screen, but Data is already null, so a click then
    // only closes the board.
    if (!Data) return;
    if (auto* message = m_message.Get()) message->SetText(Data->Message);
}

void DialoguePopupPanel::OnConfirmButtonClick() { Click(&DialoguePopupPanelData::ConfirmButton); }

void DialoguePopupPanel::OnDeclineButtonClick() { Click(&DialoguePopupPanelData::DeclineButton); }

// The member pointer picks the button from whatever Data is current at the click, not from the
// data the board was first shown with.
void DialoguePopupPanel::Click(const UiMessageBoardButton DialoguePopupPanelData::*button) {
    // A copy of the function, so it stays valid if running it replaces or releases Data.
    auto action = Data ? ((*Data).*button).Action : nullptr;
    if (action) action();
    InvokeHidePanel();
}

}  // namespace Orvik::Modules::Core::UI::MessageBoards
