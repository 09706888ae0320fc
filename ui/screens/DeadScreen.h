#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The lose screen (minimal: the class-level events gameplay and player data hear).
class DeadScreen : public engine::Component {
public:

    // The player revived.
    static inline engine::Event<> OnReborn;
    static inline engine::Event<> OnRestart;
};
