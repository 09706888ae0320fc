#pragma once

#include "framework/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeNames.h"

#include <memory>

namespace Orvik::Core::UI {

// Reads data of a wrong class as none (the error is logged): a panel never runs on a
// stranger's data.
template <class T>
std::shared_ptr<T> CastPanelData(const std::shared_ptr<UIPanelData>& data, const engine::Component& panel) {
    if (!data) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(data);
    if (!typed) {
        engine::Log::Error("Panel '{}' expects data of class {} and was given {}; the data is dropped",
                           panel.GetGameObject().Name(), engine::TypeNames::Of<T>(), engine::TypeNames::Of(typeid(*data)));
    }
    return typed;
}

// A panel with data of its own class T.
template <class T>
class UiPanel : public UIPanel {
public:
    void Initialize(std::shared_ptr<UIPanelData> data = nullptr) override {
        UIPanel::Initialize(data);
        Data = CastPanelData<T>(data, *this);
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data = nullptr) override {
        UIPanel::UpdatePanel(data);
        Data = CastPanelData<T>(data, *this);
    }
    void DeInitialize() override {
        Data = nullptr;
        UIPanel::DeInitialize();
    }

    const std::shared_ptr<T>& GetData() const { return Data; }

protected:
    std::shared_ptr<T> Data;
};

}  // namespace Orvik::Core::UI
