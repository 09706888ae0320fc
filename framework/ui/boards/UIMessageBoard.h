#pragma once

#include "framework/ui/UiPanel.h"

#include <memory>

namespace Orvik::Modules::Core::UI::MessageBoards {

// A message board with data of class T; Data is set before the base's call and cleared after it.
template <class T>
class UIMessageBoard : public Orvik::Core::UI::UIPanel {
public:
    void Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override {
        Data = Orvik::Core::UI::CastPanelData<T>(data, *this);
        Orvik::Core::UI::UIPanel::Initialize(data);
    }
    void UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override {
        Data = Orvik::Core::UI::CastPanelData<T>(data, *this);
        Orvik::Core::UI::UIPanel::UpdatePanel(data);
    }
    void DeInitialize() override {
        Orvik::Core::UI::UIPanel::DeInitialize();
        Data = nullptr;
    }
    const std::shared_ptr<T>& GetData() const { return Data; }

protected:
    std::shared_ptr<T> Data;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
