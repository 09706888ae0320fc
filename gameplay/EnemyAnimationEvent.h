#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Sits on a skin model next to its animator and turns the opponent's clip event "OnDanceEnded"
// into OnIdleDanceEnded.
class EnemyAnimationEvent : public engine::Component {
public:
    // Takes the event only while someone listens: the shop's dancing model hears the same event
    // through its own dance driver.
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;

    engine::Event<> OnIdleDanceEnded;
};
