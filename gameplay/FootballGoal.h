#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A goal of a stage (minimal: the class-level goal event).
class FootballGoal : public engine::Component {
public:
    std::string TypeName() const override { return "FootballGoal"; }

    // A goal was scored in some goal.
    static inline engine::Event<> OnAnnouncerGoal;
};
