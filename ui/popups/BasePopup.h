#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/core/BaseAnimation.h"
#include "ui/popups/PopupType.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

// A modal popup: a template instance made by PopupManager per showing. Input is locked while
// its show and hide animations run; when its hide has ended it releases the lock, runs its
// hide callback and destroys itself.
class BasePopup : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Called by PopupManager only. `info` is the popup's own record or empty.
    virtual void Show(std::any info, std::function<void()> hidedCallback);
    // Called by the popup's own buttons and back key; only the first call after Show counts.
    virtual void Hide();

    PopupType GetPopupType() const { return popupType; }
    const std::any& Info() const { return info; }
    bool IsHideAvailable() const { return isHideAvailable; }

    // Editor tool: `animations` becomes every animation on the object and its active children.
    void FILL_ANIMATION_DEBUG();

    // Raised when any popup starts hiding.
    static inline engine::Event<> OnPopupHide;

    PopupType popupType = PopupType::GameKey;
    std::vector<engine::Ref<BaseAnimation>> animations;
    std::function<void()> hidedCallback;
    std::any info;
    bool isHideAvailable = false;

protected:
    void BasePopupFields(engine::FieldVisitor& v);
    // The tag of this showing's timers.
    const void* TimerId() const { return id_.get(); }

private:
    void FinishHide();
    const void* LockOwner() const { return static_cast<const BasePopup*>(this); }

    std::shared_ptr<int> id_;
};
