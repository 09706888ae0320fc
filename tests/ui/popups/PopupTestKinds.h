#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace uiflowtest {

// A popup whose close button hides it, as the game's popups do.
class ClosablePopup : public BasePopup {
public:
    void Fields(engine::FieldVisitor& v) override {
        BasePopupFields(v);
        v.Field("closeButton", closeButton);
    }
    void Awake() override {
        if (closeButton) closeClicks = closeButton->OnClick.Subscribe([this] { Hide(); });
    }
    engine::Ref<engine::ui::Button> closeButton;
    engine::Subscription closeClicks;
};

// Another class, so the per-class lock can be told from a per-type one.
class OtherPopup : public ClosablePopup {};

// Closes within its own Show (a popup with nothing to offer).
class InstantPopup : public BasePopup {
public:
    void Show(std::any info, std::function<void()> callback) override {
        BasePopup::Show(std::move(info), std::move(callback));
        Hide();
    }
};

inline void RegisterPopupTestKinds() {
    engine::ComponentRegistry::Register<ClosablePopup>("ClosablePopup");
    engine::ComponentRegistry::Register<OtherPopup>("OtherPopup");
    engine::ComponentRegistry::Register<InstantPopup>("InstantPopup");
}

// A popup template: a root with the popup, a panel that scales in and out and a close button.
inline std::string PopupTemplate(const std::string& kind, const std::string& type, float show, float hide) {
    const bool animated = show > 0.f || hide > 0.f;
    std::string animations = animated ? R"(["#Panel:ScaleAnimation"])" : "[]";
    return R"({"name": ")" + kind + R"(", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": ")" + kind + R"(", "fields": {"popupType": ")" + type + R"(", "animations": )" + animations +
           R"(, "closeButton": "#Panel/Close:Button"}}],
      "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [800, 900]}},
        {"type": "Image"},
        {"type": "ScaleAnimation", "fields": {"setInBegin": true, "beginScale": 0, "endScale": 1,
          "useShow": )" + std::string(show > 0.f ? "true" : "false") + R"(, "useHide": )" +
           std::string(hide > 0.f ? "true" : "false") + R"(,
          "showUiAnimationInfo": {"duration": )" + std::to_string(show) + R"(},
          "hideUiAnimationInfo": {"duration": )" + std::to_string(hide) + R"(}}}],
        "children": [{"name": "Close", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [300, 120]}}, {"type": "Image"}, {"type": "Button"}]}]}]})";
}

}  // namespace uiflowtest
