#pragma once

#include "framework/ui/SubscriptionStage.h"
#include "framework/ui/UIPanelAnimator.h"
#include "framework/ui/UIPanelData.h"
#include "framework/utils/SubscribersContainer.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Container;
class SignalBus;
namespace ui {
class Canvas;
class CanvasScaler;
}  // namespace ui
}  // namespace engine

namespace Orvik::Core::UI {

class UIManager;

// Base of every framework panel: the root component of a panel template. The panel commands
// initialize, show, hide and de-initialize it; it plays its animator entries and settles its
// state once every entry has reached its end state.
class UIPanel : public engine::Component {
public:
    enum class PanelState { Hide = 0, Show = 1, Hiding = 2, Showing = 3 };

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

    virtual void Initialize(std::shared_ptr<UIPanelData> data = nullptr);
    virtual void UpdatePanel(std::shared_ptr<UIPanelData> data = nullptr);
    virtual void DeInitialize();
    virtual void Tick() {}
    virtual void ShowPanel(bool showInstant = false);
    virtual void HidePanel(bool hideInstant = false);
    virtual int GetPanelOrder() const { return m_layerOrder; }

    // Asks the manager to hide this panel: the way a panel closes itself.
    void InvokeHidePanel(std::function<void()> hideAction = nullptr, bool hideInstant = false);

    PanelState State() const { return m_state; }
    Enums::SubscriptionStage CurrentSubscriptionStage() const { return m_currentSubscriptionStage; }
    const std::vector<UIPanelAnimator>& Animators() const { return m_animators; }
    std::vector<UIPanelAnimator>& MutableAnimators() { return m_animators; }
    void SetLayerOrder(int order) { m_layerOrder = order; }

    // Set by the show command before Initialize.
    std::string PanelId;
    engine::Ref<engine::ui::Canvas> Canvas;
    engine::Ref<engine::ui::CanvasScaler> CanvasScaler;
    engine::Ref<engine::Camera> UiCamera;
    engine::Ref<Orvik::Core::UI::UIManager> UIManager;

protected:
    const std::shared_ptr<UIPanelData>& BaseData() const { return m_baseData; }

    // Files the subscription under the current stage.
    template <class T>
    void Subscribe(const engine::rx::Observable<T>& observable, std::function<void(const T&)> callback) {
        m_subscribersContainer.Subscribe(observable, std::move(callback), StageKey(m_currentSubscriptionStage));
    }
    // Files it under a key of the caller's (null: the container's default key).
    template <class T>
    void Subscribe(const engine::rx::Observable<T>& observable, std::function<void(const T&)> callback,
                   const void* key) {
        m_subscribersContainer.Subscribe(observable, std::move(callback), key);
    }
    void FreeSubscribers() { m_subscribersContainer.FreeSubscribers(StageKey(m_currentSubscriptionStage)); }
    void FreeSubscribers(const void* subscriptionKey) { m_subscribersContainer.FreeSubscribers(subscriptionKey); }
    static const void* StageKey(Enums::SubscriptionStage stage);

    std::shared_ptr<engine::SignalBus> m_signalBus;

private:
    engine::Routine AnimationRoutine(bool show, bool instant);
    void StartAnimation(bool show, bool instant);

    int m_layerOrder = 1;
    std::vector<UIPanelAnimator> m_animators;
    engine::RoutineHandle m_animationCoroutine;
    std::shared_ptr<UIPanelData> m_baseData;
    PanelState m_state = PanelState::Hide;
    Enums::SubscriptionStage m_currentSubscriptionStage = Enums::SubscriptionStage::None;
    Utils::SubscribersContainer m_subscribersContainer;
};

}  // namespace Orvik::Core::UI
