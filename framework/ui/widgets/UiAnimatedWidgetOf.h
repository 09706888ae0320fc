/*
 * Adds typed data to the animated widget: it reports T as the expected class and casts the shared
 * data on each show.
 */
#pragma once

#include "framework/ui/UiPanel.h"
#include "framework/ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <typeinfo>

namespace Orvik::Core::Ui::Widgets {

// An animated widget with data of its own class T.
template <class T>
class UiAnimatedWidgetOf : public UiAnimatedWidget {
public:
    const std::type_info* RequiredPanelDataType() const override { return &typeid(T); }
    void ShowWidget(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr, bool immediate = false) override {
        // Passed as a copy, not moved, because the cast below still needs data.
        UiAnimatedWidget::ShowWidget(data, immediate);
        Data = Orvik::Core::UI::CastPanelData<T>(data, *this);
    }

    std::shared_ptr<T> Data;
};

}  // namespace Orvik::Core::Ui::Widgets
