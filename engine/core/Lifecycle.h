#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Calls the component hooks in the engine's order and keeps the list of live components.
// Hooks of components added while a LifecycleSuspension is alive wait until the last
// suspension ends; then every waiting Awake runs, by execution order and then scene order.
class Lifecycle {
public:
    static void OnComponentAdded(Component& component);
    static void OnActiveChanged(GameObject& root, bool nowActive);
    static void OnEnabledChanged(Component& component);

    static void RunFixedUpdate();
    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Destroy takes effect at the end of the frame; DestroyImmediate at once.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);
    static void ProcessPendingDestroys();

    static void Suspend();
    static void Resume();
    static bool IsSuspended();

    static size_t LiveComponentCount();
    static void Reset();

    // Calls fn, logging an exception with the component and hook that threw. Objects destroyed
    // at once while a hook runs stop being reachable (their Refs read empty) at once, but their
    // memory is released only when the outermost hook returns, so the hook that destroyed its own
    // object (or whose object a nested hook destroyed) can still return through it.
    template <class Fn>
    static void Invoke(Component& component, const char* hook, Fn&& fn);
    static void ReportException(Component& component, const char* hook, const char* what);
    // Brackets engine-driven user code that is not a component hook (a routine step); see Invoke.
    static void EnterHook() { ++hookDepth_; }
    static void LeaveHook() {
        if (hookDepth_ > 0) --hookDepth_;
        if (hookDepth_ == 0 && deadWaiting_) ReleaseDead();
    }

private:
    // How deep the main thread is in engine-called user code: a property of the call stack, not
    // of an engine's state (engines never nest), and read around every hook, so kept inline.
    static inline int hookDepth_ = 0;
    static inline bool deadWaiting_ = false;  // the destroy queue holds objects to free
    static void ReleaseDead();
    static void Flush();
    static void RemoveFromLists(Component* c);
    static void TearDown(Component& c);
};

class LifecycleSuspension {
public:
    LifecycleSuspension() { Lifecycle::Suspend(); }
    ~LifecycleSuspension() { Lifecycle::Resume(); }
    LifecycleSuspension(const LifecycleSuspension&) = delete;
    LifecycleSuspension& operator=(const LifecycleSuspension&) = delete;
};

// Execution order per component class (lower first; unlisted classes are 0).
class ExecutionOrder {
public:
    static void Set(const std::string& typeName, int order);
    static int Get(const std::string& typeName);
    static void Clear();
};

}  // namespace engine

#include <exception>

template <class Fn>
void engine::Lifecycle::Invoke(Component& component, const char* hook, Fn&& fn) {
    struct HookScope {
        HookScope() { EnterHook(); }
        ~HookScope() { LeaveHook(); }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
    } scope;
    try {
        fn();
    } catch (const std::exception& e) {
        ReportException(component, hook, e.what());
    } catch (...) {
        ReportException(component, hook, "unknown exception");
    }
}
