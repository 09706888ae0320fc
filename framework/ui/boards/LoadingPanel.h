#pragma once

#include "framework/ui/UIPanel.h"

#include "engine/core/Event.h"
#include "engine/motion/reactive/ReactiveProperty.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Meta::UI::MessageBoards {

// A loading overlay: it stays clear for a short wait and shows its spinner only when the wait
// lasts longer, then keeps the spinner up for a minimum time before it may go (CanHide).
class LoadingPanel : public Orvik::Core::UI::UIPanel {
public:
    static constexpr float SHOW_ANIM_DURATION_SEC = 0.2f;
    // From the spinner's appearance to TriggerVisual(true).
    static constexpr float VISUAL_TRIGGER_DELAY_SEC = 0.1f;
    // One turn of the spinner.
    static constexpr float SPIN_PERIOD_SEC = 2.f;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void Tick() override;
    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;

    const engine::rx::ReactiveProperty<bool>& CanHide() const { return m_canHide; }
    bool ShowLoading() const { return m_showLoading; }
    // True a moment after the spinner shows; false when a panel whose spinner showed hides.
    engine::Event<bool> TriggerVisual;

    engine::Ref<engine::ui::Image> m_bgImage;
    engine::Ref<engine::Transform> m_loadingTransform;
    float m_delayBeforeShow = 0.5f;
    float m_minShowLoadingDuration = 0.5f;

private:
    void ShowSpinner();
    void KillSpinnerTweens();
    static double Now();

    double m_panelStartTime = 0.0;
    double m_showLoadingStartTime = 0.0;
    bool m_showLoading = false;
    engine::rx::ReactiveProperty<bool> m_canHide{true};
};

}  // namespace Meta::UI::MessageBoards
