#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

class Text;

// A one-line text entry. A click while interactable focuses it; typed text (from the input
// back-end, or SetText) shows in its text component, the placeholder while it is empty.
// OnValueChanged is raised on each real change, OnEndEdit when editing ends.
class InputField : public Selectable, public IPointerClickHandler {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    // Ends editing and raises OnEndEdit with the text.
    void DeactivateInputField();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    Ref<Text> textComponent;
    Ref<Text> placeholder;

private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
