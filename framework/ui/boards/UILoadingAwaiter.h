#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/motion/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Container;
class SignalBus;
}  // namespace engine
namespace Meta::UI::MessageBoards {
class LoadingPanel;
}

namespace Modules::Core::UI {

// Follows the loading panel that showed last and lets callers run code once it may go.
// Without a loading panel a wait ends at once, so nothing ever waits on panels that never show.
class UILoadingAwaiter {
public:
    explicit UILoadingAwaiter(std::shared_ptr<engine::SignalBus> signalBus);
    explicit UILoadingAwaiter(engine::Container& container);
    ~UILoadingAwaiter();
    UILoadingAwaiter(const UILoadingAwaiter&) = delete;
    UILoadingAwaiter& operator=(const UILoadingAwaiter&) = delete;

    // Runs the callback at once when no loading panel is up or it may hide; otherwise once it
    // may, with every other queued callback, in the order they were queued. A panel that goes
    // away before it may hide releases its callbacks then.
    void Wait(std::function<void()> callback);

    Meta::UI::MessageBoards::LoadingPanel* CurrentLoadingPanel() const { return m_loadingPanel.Get(); }
    size_t QueuedCount() const { return m_callbacks.size(); }

    engine::Event<> LoadingVisualShow;
    engine::Event<> LoadingVisualHide;

private:
    void RunQueued();

    std::vector<std::function<void()>> m_callbacks;
    engine::Ref<Meta::UI::MessageBoards::LoadingPanel> m_loadingPanel;
    engine::rx::Disposable m_disposable;
    engine::Subscription m_showSignal;
    engine::Subscription m_hideSignal;
    engine::Subscription m_triggerVisual;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Modules::Core::UI
