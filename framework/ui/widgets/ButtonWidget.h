#pragma once

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
namespace anim {
class Animator;
}
namespace ui {
class Button;
}
}  // namespace engine

namespace Orvik::Core::Ui::Widgets {

// An animated widget on a button: interactable only while shown, and a click sets a trigger
// on its target animator.
class ButtonWidget : public UiAnimatedWidget {
public:
    using ListenerId = size_t;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowWidget(std::shared_ptr<Orvik::Core::UI::UIPanelData> widgetData = nullptr, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;

    // A click listener of the button; 0 (nothing added) without a button.
    ListenerId AddListener(std::function<void()> action);
    void RemoveListener(ListenerId id);
    virtual void OnClick();
    virtual void SetActive(bool isActive);
    void SetInteractable(bool interactable);

    engine::ui::Button* Button() const { return m_button.Get(); }

    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::anim::Animator> m_targetAnimator;
    std::string m_clickTrigger = "click";

private:
    engine::Subscription m_ownClick;
    std::map<ListenerId, engine::Subscription> m_listeners;
    ListenerId m_nextListener = 0;
};

}  // namespace Orvik::Core::Ui::Widgets
