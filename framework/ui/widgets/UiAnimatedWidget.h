#pragma once

#include "framework/ui/UIPanelAnimator.h"
#include "framework/ui/UIPanelData.h"

#include "engine/core/Component.h"
#include "engine/motion/reactive/ReactiveProperty.h"

#include <memory>
#include <typeinfo>

namespace Orvik::Core::Ui::Widgets {

// A UI part that shows and hides through the panel animator entry it carries.
class UiAnimatedWidget : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // The data class the widget expects; null for the base.
    virtual const std::type_info* RequiredPanelDataType() const { return nullptr; }
    virtual void ShowWidget(std::shared_ptr<Orvik::Core::UI::UIPanelData> widgetData = nullptr, bool immediate = false);
    virtual void HideWidget(bool immediate = false);

    const engine::rx::ReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    const std::shared_ptr<Orvik::Core::UI::UIPanelData>& BaseData() const { return m_baseData; }
    Orvik::Core::UI::UIPanelAnimator& PanelAnimator() { return m_uiPanelAnimator; }

protected:
    Orvik::Core::UI::UIPanelAnimator m_uiPanelAnimator;

private:
    engine::rx::ReactiveProperty<bool> m_isShowed{false};
    std::shared_ptr<Orvik::Core::UI::UIPanelData> m_baseData;
};

}  // namespace Orvik::Core::Ui::Widgets
