/*
 * Ties the shown flag and the held data to the panel animator: showing sets both before playing,
 * while hiding plays first, then releases the data and clears the flag.
 */
#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Core::Ui::Widgets {

void UiAnimatedWidget::Fields(engine::FieldVisitor& v) { v.Field("m_uiPanelAnimator", m_uiPanelAnimator); }

void UiAnimatedWidget::ShowWidget(std::shared_ptr<Orvik::Core::UI::UIPanelData> widgetData, bool immediate) {
    m_isShowed.SetValue(true);
    m_baseData = std::move(widgetData);
    m_uiPanelAnimator.PlayShow(immediate);
}

void UiAnimatedWidget::HideWidget(bool immediate) {
    m_uiPanelAnimator.PlayHide(immediate);
    m_baseData = nullptr;
    m_isShowed.SetValue(false);
}

}  // namespace Orvik::Core::Ui::Widgets
