#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::anim {
class Animator;
}

// A crowd figure: at creation and at the end of every clip ("OnAnimationEnded") it draws
// "Chance" and triggers "Animation", so its controller picks the next clip at random.
class NpcAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    void PlayNext();

    // The animator it drives; the one of its object when unset.
    engine::Ref<engine::anim::Animator> animator;
};
