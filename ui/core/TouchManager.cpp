/*
 * Keeps a list of lock owners and a flag, and switches the UI event system through them. The
 * static calls act on the instance registered in Awake. DisableInput and EnableInput edit the
 * list, then go through SetEventSystemEnabled, which records the state and passes it on. Apart
 * from the lock, Update raises the debug event in development builds.
 */
#include "ui/core/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <algorithm>

void TouchManager::Awake() {
    instance_ = this;
    disableObjects_.clear();
    if (!mainEventSystem_) mainEventSystem_ = engine::ui::EventSystem::Current();
}

void TouchManager::OnDestroy() {
    // Whatever is still listed, the event system does not stay off once the lock is gone.
    if (inputDisabled_) SetEventSystemEnabled(true);
    disableObjects_.clear();
    // If another instance has registered itself since, it keeps its place when this one goes.
    if (instance_.Get() == this) instance_.Reset();
}

void TouchManager::Update() {
    if (!engine::Application::IsDevelopmentBuild()) return;
    if (engine::Input::TouchCount() == 3 || engine::Input::GetKeyDown(engine::KeyCode::F3)) OnDebug.Raise();
}

void TouchManager::SetEventSystemEnabled(bool enabled) {
    // The flag follows the request even when no event system is found, so IsInputDisabled can be
    // true without one.
    inputDisabled_ = !enabled;
    if (!mainEventSystem_) mainEventSystem_ = engine::ui::EventSystem::Current();
    if (mainEventSystem_) mainEventSystem_->SetEnabled(enabled);
}

void TouchManager::DisableInput(const void* owner) {
    TouchManager* self = Instance();
    if (!self) return;
    auto& owners = self->disableObjects_;
    // Owners are compared by address and never dereferenced, so a release must pass the same
    // pointer as the lock.
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    self->SetEventSystemEnabled(false);
}

void TouchManager::EnableInput(const void* owner) {
    TouchManager* self = Instance();
    if (!self) return;
    auto& owners = self->disableObjects_;
    auto it = std::find(owners.begin(), owners.end(), owner);
    if (it == owners.end()) return;
    // With A and B listed, A's release turns input on and leaves B listed; another lock by B adds
    // no entry but turns input off again.
    owners.erase(it);
    self->SetEventSystemEnabled(true);
}

std::vector<const void*> TouchManager::DisableObjects() {
    TouchManager* self = Instance();
    return self ? self->disableObjects_ : std::vector<const void*>{};
}

bool TouchManager::IsInputDisabled() {
    TouchManager* self = Instance();
    return self && self->inputDisabled_;
}

void TouchManager::Fields(engine::FieldVisitor& v) { v.Field("mainEventSystem", mainEventSystem_); }
