#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Hands the application's pause changes to a plain object that is not a component.
class ApplicationPauseListener : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { OnPauseChanged.Raise(paused); }

    engine::Event<bool> OnPauseChanged;
};
