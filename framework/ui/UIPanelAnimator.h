/*
 * Pairs an animator with two configs, one for the show and one for the hide, so both directions
 * can be timed and aligned independently. The owning panel reads the delay and does the waiting
 * itself, calls the play method when it is due, and then polls the state queries. The remaining
 * config values are handed to the animator at each play.
 */
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class FieldVisitor;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Orvik::Core::UI {

// One animated part of a panel: its animator and how it plays the show and the hide.
class UIPanelAnimator {
public:
    // The numbers are passed to the animator as integers, so renumbering changes what its
    // transitions receive.
    enum class MoveHorizontalAlign { Center = 0, Left = 1, Right = 2 };
    enum class MoveVerticalAlign { Center = 0, Top = 1, Bottom = 2 };

    class Config {
    public:
        void Fields(engine::FieldVisitor& v);

        float Delay() const { return m_delay; }
        float Speed() const { return m_speed; }
        bool UseInstance() const { return m_useInstance; }
        bool UseScale() const { return m_useScale; }
        MoveHorizontalAlign HorizontalAlign() const { return m_horizontalAlign; }
        MoveVerticalAlign VerticalAlign() const { return m_verticalAlign; }

        // Measured in seconds from the start of the panel's show or hide; 0 plays in the first
        // pass.
        float m_delay = 0.f;
        float m_speed = 1.f;
        bool m_useInstance = false;
        bool m_useScale = false;
        MoveHorizontalAlign m_horizontalAlign = MoveHorizontalAlign::Center;
        MoveVerticalAlign m_verticalAlign = MoveVerticalAlign::Center;
    };

    // These strings must match the parameter and state names in the animator's own data. The
    // compiler can't check that, so rename them on both sides together.
    static constexpr const char* USE_INSTANCE = "use_instance";
    static constexpr const char* HORIZONTAL_ALIGN = "horizontal_align";
    static constexpr const char* VERTICAL_ALIGN = "vertical_align";
    static constexpr const char* USE_SCALE = "use_scale";
    static constexpr const char* PLAY_SHOW = "play_show";
    static constexpr const char* PLAY_HIDE = "play_hide";
    static constexpr const char* SHOW_STATE = "ui_panel_anim_show";
    static constexpr const char* HIDE_STATE = "ui_panel_anim_hide";
    // A speed that is not above 0 plays at this one.
    static constexpr float MIN_SPEED = 0.01f;

    void Fields(engine::FieldVisitor& v);

    void PlayShow(bool showInstant);
    void PlayHide(bool hideInstant);
    // Whether layer 0 stands in the shown (hidden) state; false without an animator.
    bool IsShow() const;
    bool IsHide() const;
    // Tells a missing animator from one still moving: IsShow and IsHide are false for both, and a
    // wait on them alone would never end for an empty entry.
    bool HasAnimator() const { return static_cast<bool>(m_animator); }

    const Config& ShowConfig() const { return m_showConfig; }
    const Config& HideConfig() const { return m_hideConfig; }
    engine::anim::Animator* GetAnimator() const { return m_animator.Get(); }

    engine::Ref<engine::anim::Animator> m_animator;
    Config m_showConfig;
    Config m_hideConfig;

private:
    // The reference must be to a config that lasts for the call only; its values are pushed to the
    // animator and nothing of it is kept.
    void Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger);
};

}  // namespace Orvik::Core::UI
