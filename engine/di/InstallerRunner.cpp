/*
 * Runs installers against a container so that one that throws is logged and the rest go on. The
 * Run overloads all end in one guarded helper and differ in the label they log and in whether the
 * installer is injected first. RunAll and InjectNotAwake split a hierarchy between them:
 * installers go to the first, other components not yet awake to the second.
 */
#include "engine/di/InstallerRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/core/TypeNames.h"

#include <exception>

namespace engine {
namespace {

template <class I>
void Install(Container& container, I& installer, const std::string& name) {
    // Nothing is rolled back: bindings added before the throw stay in the container.
    try {
        installer.InstallBindings(container);
    } catch (const std::exception& e) {
        Log::Error("Installer {} failed: {}", name, e.what());
    } catch (...) {
        Log::Error("Installer {} failed: unknown exception", name);
    }
}

}  // namespace

void InstallerRunner::Run(Container& container, Installer& installer) {
    Install(container, installer, TypeNames::Of(typeid(installer)));
}

void InstallerRunner::Run(Container& container, ScriptableObjectInstaller& installer) {
    Install(container, installer, TypeNames::Of(typeid(installer)) + " '" + installer.Name() + "'");
}

void InstallerRunner::Run(Container& container, MonoInstaller& installer) {
    container.InjectComponent(installer);
    Install(container, installer, installer.TypeName() + " on '" + installer.Name() + "'");
}

void InstallerRunner::RunAll(Container& container, GameObject& root) {
    // Collected as Refs before any installer runs, since one may destroy another; a destroyed one
    // gives null below and is skipped.
    std::vector<Ref<MonoInstaller>> installers;
    for (auto* installer : root.GetComponentsInChildren<MonoInstaller>(true)) installers.emplace_back(installer);
    for (auto& ref : installers) {
        if (MonoInstaller* installer = ref.Get()) Run(container, *installer);
    }
}

void InstallerRunner::InjectNotAwake(Container& container, GameObject& root) {
    std::vector<Ref<Component>> components;
    for (auto* c : root.GetComponentsInChildren<Component>(true)) {
        if (!c->IsAwake() && !dynamic_cast<MonoInstaller*>(c)) components.emplace_back(c);
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get()) container.InjectComponent(*c);
    }
}

}  // namespace engine
