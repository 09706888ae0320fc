/*
 * Tracks the current loading panel through show and hide signals and holds callbacks back until
 * that panel may hide. Wait either runs a callback at once or queues it behind a single
 * subscription to the panel's CanHide, and RunQueued empties the queue when that turns true or
 * ends. The panel's visual trigger is passed on as two separate events.
 */
#include "framework/ui/boards/UILoadingAwaiter.h"

#include "framework/ui/boards/LoadingPanel.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace Modules::Core::UI {

using Meta::UI::MessageBoards::LoadingPanel;
using namespace Orvik::Modules::Core::Ui::Scripts::Signals;

UILoadingAwaiter::UILoadingAwaiter(engine::Container& container)
    : UILoadingAwaiter(container.TryResolve<engine::SignalBus>()) {}

UILoadingAwaiter::UILoadingAwaiter(std::shared_ptr<engine::SignalBus> signalBus) {
    // Without a bus no panel is ever recorded, so each Wait runs its callback immediately.
    if (!signalBus) {
        engine::Log::Error("UILoadingAwaiter: no signal bus; it follows no loading panel");
        return;
    }
    m_showSignal = signalBus->Subscribe<ShowPanelSignal>([this](const ShowPanelSignal& signal) {
        auto* panel = dynamic_cast<LoadingPanel*>(signal.Panel);
        if (!panel) return;
        m_loadingPanel = engine::Ref(panel);
        m_triggerVisual = panel->TriggerVisual.Subscribe([this](bool shown) {
            if (shown) LoadingVisualShow.Raise();
            else LoadingVisualHide.Raise();
        });
    });
    m_hideSignal = signalBus->Subscribe<HidePanelSignal>([this](const HidePanelSignal& signal) {
        if (!dynamic_cast<LoadingPanel*>(signal.Panel)) return;
        m_triggerVisual.Unsubscribe();
        // Only the panel reference goes; queued callbacks keep their CanHide subscription and are
        // released when it turns true or the panel is destroyed.
        m_loadingPanel = nullptr;
    });
}

UILoadingAwaiter::~UILoadingAwaiter() {
    *m_alive = false;
    m_disposable.Dispose();
}

void UILoadingAwaiter::Wait(std::function<void()> callback) {
    if (!callback) return;
    LoadingPanel* panel = m_loadingPanel.Get();
    if (!panel || panel->CanHide().Value()) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
    // One subscription serves the whole queue, so the former one is replaced. Callbacks queued
    // earlier then follow the panel that is current at the latest Wait.
    m_disposable.Dispose();
    std::weak_ptr<bool> alive = m_alive;
    auto onChange = [this, alive](const bool& canHide) {
        if (canHide && !alive.expired()) RunQueued();
    };
    auto onEnd = [this, alive] {
        if (!alive.expired()) RunQueued();
    };
    m_disposable = panel->CanHide().AsObservable().Subscribe(std::function<void(const bool&)>(onChange),
                                                             std::function<void()>(onEnd));
}

void UILoadingAwaiter::RunQueued() {
    // The queue is moved out and the subscription ended before any callback runs. A callback may
    // then call Wait again: its entry lands in a fresh queue with its own subscription, and the
    // loop's vector is not changed under it.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    m_disposable.Dispose();
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

}  // namespace Modules::Core::UI
