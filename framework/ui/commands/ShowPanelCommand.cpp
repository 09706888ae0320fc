/*
 * Runs one panel show as a chain of callbacks. Start asks the asset provider for the template,
 * OnTemplateLoaded puts a copy under the layer for its order, fills in the panel's references
 * before Initialize and starts the show, and Poll then watches the panel on updates until it is
 * shown, destroyed or the command is canceled. The callbacks capture a shared pointer to the
 * command, which keeps it alive between steps. Inject has to run before Start, and the manager
 * must be set before the template arrives.
 */
#include "framework/ui/commands/ShowPanelCommand.h"

#include "framework/assets/AssetsProvider.h"
#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/reactive/Streams.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

using Orvik::Core::UI::UIPanel;

ShowPanelCommand::ShowPanelCommand(std::string panelId, engine::Ref<engine::Camera> uiCamera,
                                   std::shared_ptr<Orvik::Core::UI::UIPanelData> data, engine::Container* injectContainer,
                                   bool isInstanceAnim)
    : m_uiCamera(std::move(uiCamera)), m_data(std::move(data)), m_container(injectContainer),
      m_isInstanceAnim(isInstanceAnim) {
    m_panelId = std::move(panelId);
    // The container is held by raw pointer, so its token is kept to tell later whether the pointer
    // may still be used. A null container leaves the token empty, which reads as expired.
    if (m_container) m_containerAlive = m_container->AliveToken();
}

void ShowPanelCommand::Inject(engine::Container& container) {
    m_assetsProvider = container.TryResolve<Orvik::Core::Assets::AssetsProvider>();
}

void ShowPanelCommand::Start() {
    if (!m_assetsProvider) {
        engine::Log::Error("Panel '{}' cannot be shown: no asset provider is bound", m_panelId);
        Finish(false);
        return;
    }
    auto self = std::static_pointer_cast<ShowPanelCommand>(shared_from_this());
    auto handle = m_assetsProvider->LoadByGuid<engine::GameObject>(m_panelId);
    handle.OnCompleted([self](const auto& state) { self->OnTemplateLoaded(state.result, state.error); });
}

void ShowPanelCommand::OnTemplateLoaded(const engine::GameObject* prototype, const std::string& error) {
    // A cancel has completed the command already.
    if (m_canceled) return;
    if (!prototype) {
        engine::Log::Error("Panel template '{}' could not be loaded: {}", m_panelId, error);
        Finish(false);
        return;
    }
    PanelLoadedEvent.Raise();
    m_panelLoaded = true;
    // A listener of the event may have canceled the command, so the flag is checked again before a
    // panel is made.
    if (m_canceled) return;

    const auto* templatePanel = prototype->GetComponent<UIPanel>();
    auto* manager = m_uiManager.Get();
    engine::Container* container = m_containerAlive.expired() ? nullptr : m_container;
    if (!templatePanel || !manager || !container) {
        engine::Log::Error("Panel template '{}' cannot be shown: {}", m_panelId,
                           !templatePanel ? "its root has no panel" : !manager ? "its panel manager is gone"
                                                                               : "its container is gone");
        Finish(false);
        return;
    }
    Orvik::Core::UI::PanelLayer* layer = manager->GetOrCreateLayer(templatePanel->GetPanelOrder());
    if (!layer) {
        engine::Log::Error("Panel template '{}' cannot be shown: no layer for order {}", m_panelId,
                           templatePanel->GetPanelOrder());
        Finish(false);
        return;
    }
    m_panelLayer = engine::Ref(layer);
    engine::GameObject* instance = container->InstantiatePrototype(*prototype, &layer->GetTransform());
    UIPanel* panel = instance ? instance->GetComponent<UIPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error("Panel template '{}' could not be instantiated", m_panelId);
        // The copy is already in the scene by now, so a failure has to destroy it too.
        if (instance) engine::Lifecycle::Destroy(*instance);
        Finish(false);
        return;
    }
    m_panel = engine::Ref(panel);
    // The panel stands in its default pose at once.
    if (auto* animator = instance->GetComponentInChildren<engine::anim::Animator>(true)) animator->Advance(0.f);

    layer->AddPanel(*panel);
    panel->PanelId = m_panelId;
    panel->Canvas = engine::Ref(layer->Canvas());
    panel->CanvasScaler = engine::Ref(layer->CanvasScaler());
    panel->UiCamera = m_uiCamera;
    panel->UIManager = engine::Ref(manager);
    panel->Initialize(m_data);

    auto self = std::static_pointer_cast<ShowPanelCommand>(shared_from_this());
    // Polling is set up before ShowPanel, and success is reported from Poll even when the show
    // ends at once.
    m_disposable = engine::rx::EveryUpdate().Subscribe([self](const int64_t&) { self->Poll(); });
    // Read again through the reference, in case the panel was destroyed during Initialize.
    if (UIPanel* p = m_panel.Get()) p->ShowPanel(m_isInstanceAnim);
}

// Each ending disposes the subscription, since its callback holds the command and would otherwise
// go on polling.
void ShowPanelCommand::Poll() {
    UIPanel* panel = m_panel.Get();
    // Cancel has already completed the command as false, so only cleanup is left. This comes
    // before the null check so that a canceled command whose panel is gone logs no error.
    if (m_canceled) {
        if (auto* layer = m_panelLayer.Get(); layer && panel) layer->RemovePanel(*panel);
        if (panel) engine::TweenManager::Kill(static_cast<const void*>(&panel->GetGameObject()), false);
        m_disposable.Dispose();
        return;
    }
    if (!panel) {
        engine::Log::Error("Panel '{}' was destroyed while it was being shown", m_panelId);
        m_disposable.Dispose();
        Finish(false);
        return;
    }
    if (panel->State() == UIPanel::PanelState::Show) {
        m_disposable.Dispose();
        Finish(true);
    }
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
