#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>

namespace GDPR {

// A sliding on/off switch: a click inverts it; the knob moves to its side and the background
// shows the matching sprite.
class CustomToggle : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    bool IsOn() const { return isOn; }
    // Stores the value, tells onValueChanged, then places the knob and the background.
    void SetIsOn(bool value);

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Image> checkMark;
    engine::Ref<engine::ui::Image> background;
    std::string enabledSprite;
    std::string disabledSprite;
    float targetPosition = 0.f;
    glm::vec2 enabledPosition{0.f};
    glm::vec2 disabledPosition{0.f};
    bool isOn = false;
    engine::Event<bool> onValueChanged;
};

}  // namespace GDPR
