/*
 * Ties a button to an animated widget. ShowWidget and HideWidget pair the base class's behaviour
 * with the button's interactable flag, while clicks reach OnClick through a subscription made in
 * Awake and other listeners through subscriptions stored by id.
 */
#include "framework/ui/widgets/ButtonWidget.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Button.h"

namespace Orvik::Core::Ui::Widgets {

void ButtonWidget::Fields(engine::FieldVisitor& v) {
    UiAnimatedWidget::Fields(v);
    v.Field("m_button", m_button);
    v.Field("m_targetAnimator", m_targetAnimator);
    v.Field("m_clickTrigger", m_clickTrigger);
}

void ButtonWidget::Awake() {
    if (auto* button = m_button.Get()) m_ownClick = button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonWidget::OnDestroy() {
    m_ownClick.Unsubscribe();
    m_listeners.clear();
}

void ButtonWidget::ShowWidget(std::shared_ptr<Orvik::Core::UI::UIPanelData> widgetData, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    SetInteractable(true);
}

void ButtonWidget::HideWidget(bool immediate) {
    // Turned off first, so the button takes no clicks while the widget is being hidden.
    SetInteractable(false);
    UiAnimatedWidget::HideWidget(immediate);
}

ButtonWidget::ListenerId ButtonWidget::AddListener(std::function<void()> action) {
    auto* button = m_button.Get();
    if (!button || !action) return 0;
    // Incremented before use, so ids start at 1 and 0 stays free to mean that nothing was added.
    const ListenerId id = ++m_nextListener;
    m_listeners.emplace(id, button->OnClick.Subscribe(std::move(action)));
    return id;
}

// Erasing the stored subscription is the whole removal; 0 or an unknown id changes nothing.
void ButtonWidget::RemoveListener(ListenerId id) { m_listeners.erase(id); }

void ButtonWidget::OnClick() {
    if (auto* animator = m_targetAnimator.Get()) animator->SetTrigger(m_clickTrigger);
}

void ButtonWidget::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

void ButtonWidget::SetInteractable(bool interactable) {
    if (auto* button = m_button.Get()) button->SetInteractable(interactable);
}

}  // namespace Orvik::Core::Ui::Widgets
