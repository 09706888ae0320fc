#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::OnEnabledChanged(*this);
}

std::string Component::TypeName() const {
    static auto* cache = new std::unordered_map<std::type_index, std::string>();
    const std::type_index key(typeid(*this));
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    return cache->emplace(key, std::move(name)).first->second;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!onEnableState_ && awoken_) {
        Log::Error("Routine not started: {} on '{}' is inactive", TypeName(), Name());
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::StopAll(this); }

}  // namespace engine
