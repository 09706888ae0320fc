/*
 * Locks a button, stops its pulse and tweens its scale to zero. The tween reads and writes through
 * a Ref, so a button destroyed midway is skipped. It is linked to the target and carries the owner
 * as its id, which lets the owner's teardown kill it.
 */
#include "ui/screens/EndScreenVideo.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "ui/core/LoopScaleButtonAnimation.h"

void EndScreenVideo::HideVideoButton(const engine::Ref<engine::ui::Button>& button, const AnimationInfo& info, const void* owner) {
    if (!button) return;
    button->SetInteractable(false);
    if (auto* pulse = button->GetGameObject().GetComponent<LoopScaleButtonAnimation>()) pulse->StopAnimation();
    engine::Ref<engine::Transform> target(&button->GetTransform());
    engine::TweenManager::To([target] { return target ? target->LocalScale() : glm::vec3(0.f); },
                             [target](glm::vec3 s) {
                                 if (target) target->SetLocalScale(s);
                             },
                             glm::vec3(0.f), info.duration)
        .SetEase(info.curve)
        .SetLink(target.Token())
        .SetId(owner);
}
