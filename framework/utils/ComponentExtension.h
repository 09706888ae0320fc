#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvik::Core::Utils {

class ComponentExtension {
public:
    // Stops the held routine, if any, and clears the handle.
    static void StopRoutineSafe(engine::Component& component, engine::RoutineHandle& routine) {
        if (routine.IsRunning()) component.StopRoutine(routine);
        routine.Reset();
    }
};

}  // namespace Orvik::Core::Utils
