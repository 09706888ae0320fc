/*
 * Runs a loading overlay as a small time-driven state machine. ShowPanel resets the look and
 * stamps the start time, and Tick then waits out the delay, starts the spinner and later lets
 * m_canHide turn true. Both timers run on the Now clock and Tick compares them against the two
 * serialized durations. HidePanel and OnDestroy stop the spinner tweens before passing control to
 * the base class.
 */
#include "framework/ui/boards/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Meta::UI::MessageBoards {

void LoadingPanel::Fields(engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_bgImage", m_bgImage);
    v.Field("m_loadingTransform", m_loadingTransform);
    v.Field("m_delayBeforeShow", m_delayBeforeShow);
    v.Field("m_minShowLoadingDuration", m_minShowLoadingDuration);
}

void LoadingPanel::OnDestroy() {
    KillSpinnerTweens();
    // Whoever still waits on this panel hears it end.
    m_canHide.Dispose();
    UIPanel::OnDestroy();
}

double LoadingPanel::Now() { return engine::Time::TimeSinceLevelStart(); }

// Starts from a clear state: spinner off and background alpha 0, so a wait shorter than
// m_delayBeforeShow shows neither.
void LoadingPanel::ShowPanel(bool showInstant) {
    UIPanel::ShowPanel(showInstant);
    if (auto* spinner = m_loadingTransform.Get()) spinner->GetGameObject().SetActive(false);
    if (auto* bg = m_bgImage.Get()) {
        glm::vec4 color = bg->Color();
        color.a = 0.f;
        bg->SetColor(color);
    }
    m_panelStartTime = Now();
}

void LoadingPanel::Tick() {
    // Time counts only while the panel is showing or shown; in other states neither the spinner
    // nor m_canHide moves.
    if (State() != PanelState::Show && State() != PanelState::Showing) return;
    if (!m_showLoading) {
        if (Now() - m_panelStartTime >= m_delayBeforeShow) ShowSpinner();
        return;
    }
    // With both durations at 0.5 s, a panel shown at 10.0 starts its spinner at about 10.5 and may
    // hide from about 11.0. The check on the current value keeps true from being set again every
    // frame.
    if (!m_canHide.Value() && Now() - m_showLoadingStartTime >= m_minShowLoadingDuration) m_canHide.SetValue(true);
}

void LoadingPanel::ShowSpinner() {
    engine::Ref<LoadingPanel> self(this);
    if (auto* bg = m_bgImage.Get()) {
        // The tween may outlive the image, so both lambdas hold a Ref and test it on each use.
        engine::Ref<engine::ui::Image> image(bg);
        engine::TweenManager::To([image] { return image ? image->Color().a : 0.f; },
                                 [image](float a) {
                                     if (!image) return;
                                     glm::vec4 color = image->Color();
                                     color.a = a;
                                     image->SetColor(color);
                                 },
                                 1.f, SHOW_ANIM_DURATION_SEC)
            .SetTarget(&GetGameObject());
    }
    // Tagged with this panel as its id, which is the key KillSpinnerTweens uses to cancel the
    // pending call.
    engine::TweenManager::DelayedCall(VISUAL_TRIGGER_DELAY_SEC, [self] {
        if (auto* panel = self.Get()) panel->TriggerVisual.Raise(true);
    }, false).SetId(static_cast<const void*>(this));
    if (auto* spinner = m_loadingTransform.Get()) {
        spinner->GetGameObject().SetActive(true);
        engine::Ref<engine::Transform> turning(spinner);
        // Each step turns from this saved rotation instead of adding to the current one, so no
        // error builds up. At 1 s of the 2 s period the angle is -180 degrees, and the jump from
        // -360 back to 0 is invisible because both are the same pose.
        auto start = std::make_shared<glm::quat>(spinner->LocalRotation());
        engine::TweenManager::To([] { return 0.f; },
                                 [turning, start](float degrees) {
                                     if (auto* t = turning.Get()) t->SetLocalRotation(*start * engine::Transform::FromEuler({0.f, 0.f, degrees}));
                                 },
                                 -360.f, SPIN_PERIOD_SEC)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(spinner);
    }
    m_showLoadingStartTime = Now();
    // Until this point m_canHide holds its initial true, so before the first spinner a waiting
    // caller is not held back.
    m_canHide.SetValue(false);
    m_showLoading = true;
}

void LoadingPanel::KillSpinnerTweens() {
    if (auto* spinner = m_loadingTransform.Get()) engine::TweenManager::Kill(static_cast<const void*>(spinner), false);
    // A hide before the visual trigger fired must not let a late "shown" follow its "hidden".
    engine::TweenManager::Kill(static_cast<const void*>(this), false);
}

void LoadingPanel::HidePanel(bool hideInstant) {
    // The visual goes before the base hide fires the hide signal, on which the loading
    // awaiter lets go of this panel: told afterwards, it would never hear it.
    KillSpinnerTweens();
    if (m_showLoading) TriggerVisual.Raise(false);
    UIPanel::HidePanel(hideInstant);
}

}  // namespace Meta::UI::MessageBoards
