#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {
class Canvas;
class CanvasScaler;
}  // namespace engine::ui

namespace Orvik::Core::UI {

class UIPanel;

// One canvas layer of the panel manager: the panels of one sort order.
class PanelLayer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // Renames the object "{name}_{order}", sorts its canvas by the order and activates it.
    void SetLayer(int order);
    void AddPanel(UIPanel& panel);
    // Removes the first occurrence.
    void RemovePanel(UIPanel& panel);

    int LayerOrder() const;
    bool HasPanel() const;
    engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::ui::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }
    const std::vector<engine::Ref<UIPanel>>& Panels() const { return m_panels; }

    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::ui::CanvasScaler> m_canvasScaler;

private:
    std::vector<engine::Ref<UIPanel>> m_panels;
    int m_order = 0;
};

}  // namespace Orvik::Core::UI
