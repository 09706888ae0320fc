#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::anim {
class Animator;
}

// The shop preview's dancing model: after PlayDace it rests ("Idle") and then dances again
// ("DanceChance" drawn, "Dance") at the end of every dance.
class RandomDanceAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    // Takes "OnDanceEnded" only once the dance was started here.
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    void PlayDace();
    void OnDanceEnded();
    bool IsDancePlayed() const { return isDancePlayed; }

    // Editor settings.
    std::string controller;
    float timeForDanceAnimation = 0.2f;

private:
    engine::Ref<engine::anim::Animator> animator;
    bool isDancePlayed = false;
};
