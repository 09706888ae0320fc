#pragma once

#include "framework/ui/UiPanel.h"
#include "framework/ui/boards/TransactData.h"

#include "engine/core/Event.h"

#include <string>

namespace engine::anim {
class Animator;
}

namespace Orvik::TransactScreen::UI::Panels {

// The full-screen transition curtain, driven by its animator.
class TransactPanel : public Orvik::Core::UI::UiPanel<TransactData> {
public:
    static constexpr const char* OPEN_TRIGGER = "Open";
    static constexpr const char* CLOSE_TRIGGER = "Close";
    static constexpr const char* INSTANT_BOOL = "IsInstant";

    void Fields(engine::FieldVisitor& v) override;
    // Opens or closes the curtain by the data; the first Initialize leaves the animator alone.
    void UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    void OnAnimatorOpenAnimationFinished();
    void OnAnimatorCloseAnimationFinished();

    bool IsShow() const { return m_isShow; }
    bool IsOpen() const;

    engine::Event<TransactPanel&> EventOpenAnimationFinished;
    engine::Event<TransactPanel&> EventCloseAnimationFinished;

    engine::Ref<engine::anim::Animator> m_animator;

private:
    bool m_isShow = false;
};

}  // namespace Orvik::TransactScreen::UI::Panels
