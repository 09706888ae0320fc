/*
 * Runs a panel through its stages and plays its show and hide. Initialize sets the stage to
 * Inactive, a show moves it to Show, a hide ends the Show group of subscriptions and returns to
 * Inactive, and DeInitialize ends the Inactive group. A show or a hide also restarts one shared
 * routine, which plays the animator entries after their delays and then settles the panel state.
 * Stage and state therefore move apart: the stage changes within the call, the state settles when
 * the routine ends.
 */
#include "framework/ui/UIPanel.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace Orvik::Core::UI {

using Enums::SubscriptionStage;
using namespace Orvik::Modules::Core::Ui::Scripts::Signals;

void UIPanel::Fields(engine::FieldVisitor& v) {
    v.Field("m_layerOrder", m_layerOrder);
    v.Field("m_animators", m_animators);
}

void UIPanel::Inject(engine::Container& container) {
    // The manager is handed over by the show command that makes the panel: asking the
    // container for it could build one.
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

void UIPanel::OnDestroy() { m_subscribersContainer.FreeAllSubscribers(); }

// The address is the key and the bytes are never read: the static array gives three distinct
// pointers that last as long as the program. A stage's numeric value must lie in 0 to 2, so a
// further stage needs a larger array.
const void* UIPanel::StageKey(SubscriptionStage stage) {
    static const char keys[3] = {};
    return &keys[static_cast<int>(stage)];
}

void UIPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    // Set here so that a subclass which subscribes after calling this base method files under
    // Inactive, the group DeInitialize frees.
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    m_baseData = std::move(data);
}

void UIPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) { m_baseData = std::move(data); }

void UIPanel::DeInitialize() {
    m_baseData = nullptr;
    m_subscribersContainer.FreeSubscribers(StageKey(SubscriptionStage::Inactive));
    m_currentSubscriptionStage = SubscriptionStage::None;
}

void UIPanel::ShowPanel(bool showInstant) {
    // Subscriptions filed by stage from here on belong to Show and end with the next hide.
    m_currentSubscriptionStage = SubscriptionStage::Show;
    m_state = PanelState::Showing;
    StartAnimation(true, showInstant);
    // Goes out once the animation has been started; listeners are not kept waiting for its end.
    if (m_signalBus) m_signalBus->TryFire(ShowPanelSignal{this});
}

void UIPanel::HidePanel(bool hideInstant) {
    m_state = PanelState::Hiding;
    StartAnimation(false, hideInstant);
    // Show subscriptions end as the hide begins, not when its animation is over. Those filed under
    // Inactive stay for a later show.
    m_subscribersContainer.FreeSubscribers(StageKey(SubscriptionStage::Show));
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    if (m_signalBus) m_signalBus->TryFire(HidePanelSignal{this});
}

// Without a manager the panel is not hidden and hideAction is dropped uncalled; the log entry is
// the only trace.
void UIPanel::InvokeHidePanel(std::function<void()> hideAction, bool hideInstant) {
    if (auto* manager = UIManager.Get()) manager->HidePanel(PanelId, std::move(hideAction), hideInstant);
    else engine::Log::Error("Panel '{}' ({}) has no panel manager to hide it", GetGameObject().Name(), PanelId);
}

void UIPanel::StartAnimation(bool show, bool instant) {
    // A show stops a running hide, a hide a running show.
    StopRoutine(m_animationCoroutine);
    m_animationCoroutine = StartRoutine(AnimationRoutine(show, instant));
}

// Works in two phases: start each entry once its delay has passed, then poll until the end state
// is reached. With delays 0 and 0.5 and frames of 0.25 s, the first entry plays in pass one
// (elapsed 0) and the second in pass three (elapsed 0.5). The instant flag reaches the entries
// only; their delays are still waited out.
engine::Routine UIPanel::AnimationRoutine(bool show, bool instant) {
    // An entry without an animator can never reach an end state; it is left out of the wait
    // so that the panel still settles.
    auto stillWaiting = [this, show] {
        for (const auto& entry : m_animators) {
            if (entry.HasAnimator() && !(show ? entry.IsShow() : entry.IsHide())) return true;
        }
        return false;
    };
    // Indexes are kept across frames instead of pointers, because MutableAnimators lets the vector
    // change while the routine is suspended.
    std::vector<size_t> waiting;
    for (size_t i = 0; i < m_animators.size(); ++i) waiting.push_back(i);
    float elapsed = 0.f;
    while (!waiting.empty()) {
        std::vector<size_t> later;
        for (size_t index : waiting) {
            // The list may have become shorter since the index was noted.
            if (index >= m_animators.size()) continue;
            UIPanelAnimator& entry = m_animators[index];
            const float delay = show ? entry.ShowConfig().Delay() : entry.HideConfig().Delay();
            if (elapsed >= delay) {
                if (show) entry.PlayShow(instant);
                else entry.PlayHide(instant);
            } else {
                later.push_back(index);
            }
        }
        waiting = std::move(later);
        // Also awaited after the last entry has played, so the end-state check begins a frame
        // after the final trigger was set.
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    while (stillWaiting()) co_await engine::NextFrame{};
    m_animationCoroutine.Reset();
    m_state = show ? PanelState::Show : PanelState::Hide;
}

}  // namespace Orvik::Core::UI
