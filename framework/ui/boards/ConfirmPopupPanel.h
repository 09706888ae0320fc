/*
 * Declares a board whose message, label and button are references filled from the panel's fields;
 * each is tested before use, so a template may leave one out.
 */
#pragma once

#include "framework/ui/boards/ConfirmPopupPanelData.h"
#include "framework/ui/boards/UIMessageBoard.h"

#include "engine/core/Subscription.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Orvik::Modules::Core::UI::MessageBoards {

// A one-button message board.
class ConfirmPopupPanel : public UIMessageBoard<ConfirmPopupPanelData> {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;
    void UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;

    // Runs the button's action, then closes the board.
    void OnClick();

    engine::Ref<engine::ui::Text> m_message;
    engine::Ref<engine::ui::Text> m_buttonName;
    engine::Ref<engine::ui::Button> m_button;

private:
    // Writes Data to the texts; call it after the base has stored the new data.
    void Apply();

    // The label as the template had it, used when the button type is None.
    std::string m_buttonDefaultName;
    // Held as a member because the callback captures this panel.
    engine::Subscription m_click;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
