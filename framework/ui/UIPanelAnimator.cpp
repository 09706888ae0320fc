/*
 * Turns a config into animator parameters and a trigger. Show and hide share one Play and differ
 * in the config they pass and in which trigger is set and which cleared. Nothing reports the end
 * of the motion; callers poll IsShow and IsHide, which compare the current state of layer 0 by
 * name.
 */
#include "framework/ui/UIPanelAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/data/FieldVisitor.h"

namespace Orvik::Core::UI {

void UIPanelAnimator::Config::Fields(engine::FieldVisitor& v) {
    v.Field("m_delay", m_delay);
    v.Field("m_speed", m_speed);
    v.Field("m_useInstance", m_useInstance);
    v.Field("m_useScale", m_useScale);
    // The names stand in the order of the enum values 0, 1, 2; the next list does the same.
    v.Field("m_horizontalAlign", m_horizontalAlign, {"Center", "Left", "Right"});
    v.Field("m_verticalAlign", m_verticalAlign, {"Center", "Top", "Bottom"});
}

void UIPanelAnimator::Fields(engine::FieldVisitor& v) {
    v.Field("m_animator", m_animator);
    v.Field("m_showConfig", m_showConfig);
    v.Field("m_hideConfig", m_hideConfig);
}

void UIPanelAnimator::PlayShow(bool showInstant) { Play(m_showConfig, showInstant, PLAY_HIDE, PLAY_SHOW); }

void UIPanelAnimator::PlayHide(bool hideInstant) { Play(m_hideConfig, hideInstant, PLAY_SHOW, PLAY_HIDE); }

void UIPanelAnimator::Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger) {
    engine::anim::Animator* animator = m_animator.Get();
    if (!animator) return;
    animator->Advance(0.f);
    // An instant play sets 0 whatever the config holds. Otherwise 1.5 stays 1.5, while 0 or -2
    // becomes 0.01.
    animator->SetSpeed(instant ? 0.f : (config.m_speed > 0.f ? config.m_speed : MIN_SPEED));
    animator->SetBool(USE_INSTANCE, instant || config.m_useInstance);
    animator->SetInteger(HORIZONTAL_ALIGN, static_cast<int>(config.m_horizontalAlign));
    animator->SetInteger(VERTICAL_ALIGN, static_cast<int>(config.m_verticalAlign));
    animator->SetBool(USE_SCALE, config.m_useScale);
    // The opposite request is withdrawn first, so a hide soon after a show does not leave both
    // triggers pending. The trigger is set last, when the parameters are already in place.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(setTrigger);
}

bool UIPanelAnimator::IsShow() const {
    const engine::anim::Animator* animator = m_animator.Get();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(SHOW_STATE);
}

bool UIPanelAnimator::IsHide() const {
    const engine::anim::Animator* animator = m_animator.Get();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(HIDE_STATE);
}

}  // namespace Orvik::Core::UI
