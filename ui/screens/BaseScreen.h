#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/core/BaseAnimation.h"
#include "ui/screens/ScreenType.h"

#include <any>
#include <functional>
#include <vector>

// A full screen: a template instance that plays its animations on show and hide, keeps input
// locked while they run (as its flags say) and destroys itself when its hide has ended. Only
// the screen director shows and hides screens.
class BaseScreen : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Kinds override both and call the base. `screenInfo` is the kind's own record or empty.
    virtual void Show(std::any screenInfo);
    // `onComplete` runs after the screen's object was handed to Destroy. A second call while
    // the first hide runs does not start it again; its `onComplete` runs after the first one's.
    virtual void Hide(std::function<void()> onComplete);

    ScreenType GetScreenType() const { return screenType; }
    const std::any& CurrentScreenInfo() const { return currentScreenInfo; }
    bool IsHiding() const { return hiding_; }

    // Editor tool: `animations` becomes every animation on the object and its active children.
    void FILL_ANIMATION_DEBUG();

    ScreenType screenType = ScreenType::None;
    std::vector<engine::Ref<BaseAnimation>> animations;
    bool isNeedDisableTouchOnShow = true;
    bool isNeedDisableTouchOnHide = true;
    std::any currentScreenInfo;

protected:
    void BaseScreenFields(engine::FieldVisitor& v);
    // Whether the hide holds the input while its animations run: the flag, unless a kind says
    // otherwise.
    virtual bool LocksInputWhileHiding() const { return isNeedDisableTouchOnHide; }

private:
    void FinishHide();
    // The owner the input lock is keyed by.
    const void* LockOwner() const { return static_cast<const BaseScreen*>(this); }

    bool hiding_ = false;
    std::vector<std::function<void()>> onHideComplete_;
};
