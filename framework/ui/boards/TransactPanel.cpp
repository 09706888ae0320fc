/*
 * Turns curtain data into animator parameters and animation events back into C++ events.
 * UpdatePanel triggers the open or close animation, and the animation's end comes back through
 * OnAnimationEvent, which raises the matching event and updates m_isShow.
 */
#include "framework/ui/boards/TransactPanel.h"

#include "framework/ui/boards/TransactData.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace Orvik::TransactScreen::UI::Panels {

void TransactPanel::Fields(engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_animator", m_animator);
}

// Missing data counts as closed, so UpdatePanel without data triggers the close animation.
bool TransactPanel::IsOpen() const { return Data && Data->IsOpen; }

void TransactPanel::UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UiPanel::UpdatePanel(std::move(data));
    if (auto* animator = m_animator.Get()) {
        animator->GetGameObject().SetActive(true);
        animator->SetTrigger(IsOpen() ? OPEN_TRIGGER : CLOSE_TRIGGER);
        animator->SetBool(INSTANT_BOOL, Data && Data->IsInstant);
        // A step of zero seconds, taken after the trigger and the instant flag are both set, so
        // the animator evaluates them together in this call.
        animator->Advance(0.f);
    }
    // Drawn over the other panels of its layer.
    GetTransform().SetAsLastSibling();
}

// The strings must match the handler names stored in the animation clips; a name not known here
// returns false.
bool TransactPanel::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler == "OnAnimatorOpenAnimationFinished") {
        OnAnimatorOpenAnimationFinished();
        return true;
    }
    if (handler == "OnAnimatorCloseAnimationFinished") {
        OnAnimatorCloseAnimationFinished();
        return true;
    }
    return false;
}

void TransactPanel::OnAnimatorOpenAnimationFinished() {
    // Raised before m_isShow changes, so a handler that reads IsShow still gets the value from
    // before this animation ended.
    EventOpenAnimationFinished.Raise(*this);
    m_isShow = false;
}

void TransactPanel::OnAnimatorCloseAnimationFinished() {
    EventCloseAnimationFinished.Raise(*this);
    m_isShow = true;
}

}  // namespace Orvik::TransactScreen::UI::Panels
