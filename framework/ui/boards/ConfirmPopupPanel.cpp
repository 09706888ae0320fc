/*
 * Fills a one-button board from its data and closes it on a click. Awake must come before the
 * first Initialize, since it saves the label text that Apply later restores. Initialize and
 * UpdatePanel both let the base cast and store the data, then run the same Apply.
 */
#include "framework/ui/boards/ConfirmPopupPanel.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvik::Modules::Core::UI::MessageBoards {

void ConfirmPopupPanel::Fields(engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_message", m_message);
    v.Field("m_buttonName", m_buttonName);
    v.Field("m_button", m_button);
}

void ConfirmPopupPanel::Awake() {
    // Read before Apply can overwrite the label; taken later, it could be the text of a previous
    // message.
    if (auto* label = m_buttonName.Get()) m_buttonDefaultName = label->GetText();
    if (auto* button = m_button.Get()) m_click = button->OnClick.Subscribe([this] { OnClick(); });
}

void ConfirmPopupPanel::Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    Apply();
}

void ConfirmPopupPanel::UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    Apply();
}

void ConfirmPopupPanel::Apply() {
    // With null data, or data of another class, the texts already on the board stay.
    if (!Data) return;
    if (auto* message = m_message.Get()) message->SetText(Data->Message);
    if (auto* label = m_buttonName.Get()) {
        const auto type = Data->Button.Type;
        // None brings back the template's own text; another type takes its label from LabelOf.
        label->SetText(type == UiMessageBoardButtonType::None ? m_buttonDefaultName : UiMessageBoardButton::LabelOf(type));
    }
}

void ConfirmPopupPanel::OnClick() {
    // The data may go with the hide the action starts: the action is taken first.
    auto action = Data ? Data->Button.Action : nullptr;
    if (action) action();
    InvokeHidePanel();
}

}  // namespace Orvik::Modules::Core::UI::MessageBoards
