#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;

// A choice among text options. The chosen option's text shows in the caption; a click while
// interactable steps to the next option (wrapping), as a closed list picked by tapping.
// OnValueChanged is raised only when the chosen index really changes.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;

    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    // The chosen index; -1 with no options.
    int Value() const { return value_; }
    // Clamped into the options; ignored with none.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Event<int> OnValueChanged;

    Ref<Text> captionText;

private:
    int Clamp(int value) const;
    void Refresh();

    std::vector<std::string> options_;
    int value_ = -1;
};

}  // namespace engine::ui
