/*
 * Tracks the panels that share one canvas sort order. SetLayer prepares the layer, AddPanel and
 * RemovePanel keep its list, and UIManager asks HasPanel before it destroys the layer.
 */
#include "framework/ui/PanelLayer.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik::Core::UI {

void PanelLayer::Fields(engine::FieldVisitor& v) {
    v.Field("m_canvas", m_canvas);
    v.Field("m_canvasScaler", m_canvasScaler);
}

void PanelLayer::SetLayer(int order) {
    m_order = order;
    // The suffix goes onto the current name, so calls add up: "Layer" becomes "Layer_3" after
    // SetLayer(3) and "Layer_3_5" after SetLayer(5).
    GetGameObject().SetName(fmt::format("{}_{}", GetGameObject().Name(), order));
    if (auto* canvas = m_canvas.Get()) canvas->SetSortOrder(order);
    GetGameObject().SetActive(true);
}

void PanelLayer::AddPanel(UIPanel& panel) { m_panels.emplace_back(&panel); }

void PanelLayer::RemovePanel(UIPanel& panel) {
    auto it = std::find_if(m_panels.begin(), m_panels.end(), [&](const engine::Ref<UIPanel>& p) { return p.Get() == &panel; });
    if (it != m_panels.end()) m_panels.erase(it);
}

int PanelLayer::LayerOrder() const {
    const auto* canvas = m_canvas.Get();
    // Without a canvas this is the order last given to SetLayer, or 0 before the first call.
    return canvas ? canvas->SortOrder() : m_order;
}

bool PanelLayer::HasPanel() const {
    // A panel destroyed from outside leaves no entry that keeps the layer alive.
    return std::any_of(m_panels.begin(), m_panels.end(), [](const engine::Ref<UIPanel>& p) { return static_cast<bool>(p); });
}

}  // namespace Orvik::Core::UI
