#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Sits on a skin model next to its animator and turns the kicker's clip events into events:
// "OnHit" (the foot meets the ball) and "OnRunEnded" (the kick's run has played out).
class PlayerAnimationEvent : public engine::Component {
public:
    // Takes its clip events only while someone listens, so another handler of the same name on
    // the model can have them otherwise.
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    engine::Event<> OnBallHit;
    engine::Event<> OnHitRunEnded;
};
