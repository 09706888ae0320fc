/*
 * Passes a component's calls on to its game object, the lifecycle, the component registry and the
 * routine runner. GetTransform and Name read through gameObject_, so the component must be
 * attached before they are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::OnEnabledChanged(*this);
}

std::string Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Refuses an inactive component once awoken_ is set; before that, a routine may start although
    // the component is not yet enabled.
    if (!onEnableState_ && awoken_) {
        Log::Error("Routine not started: {} on '{}' is inactive", TypeName(), Name());
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::StopAll(this); }

}  // namespace engine
