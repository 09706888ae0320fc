#pragma once

#include <vector>

namespace engine {

class Container;
class GameObject;
class Installer;
class MonoInstaller;
class ScriptableObjectInstaller;

// What the contexts do with their installers. An installer that throws is logged with its class
// and the others still run.
class InstallerRunner {
public:
    static void Run(Container& container, Installer& installer);
    static void Run(Container& container, ScriptableObjectInstaller& installer);
    // Injects the installer component, then runs its InstallBindings.
    static void Run(Container& container, MonoInstaller& installer);
    // Every MonoInstaller of the hierarchy (inactive ones too), in hierarchy order.
    static void RunAll(Container& container, GameObject& root);
    // Injects every component of the hierarchy that has not had its Awake and is not an
    // installer (installers were injected before they installed).
    static void InjectNotAwake(Container& container, GameObject& root);
};

}  // namespace engine
