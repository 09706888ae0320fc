#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Alpha, interaction and hit blocking for a whole subtree. Nested groups combine: alphas
// multiply, interactable and blocksRaycasts must hold for every group up to the first that
// ignores its parent groups. Disabled groups have no effect.
class CanvasGroup : public Component {
public:
    void Fields(FieldVisitor& visitor) override;

    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined effect of the groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
