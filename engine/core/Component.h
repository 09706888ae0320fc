#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class Container;
class FieldVisitor;
class Collider;
struct Collision;

// A behaviour attached to a game object. The engine calls the hooks below; all of them are
// optional. An exception thrown from a hook is logged with its source and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return onEnableState_; }
    bool IsAwake() const { return awoken_; }
    bool IsStarted() const { return started_; }

    // The name its class was registered under in the component registry, else its C++ class
    // name; the execution-order table and log lines use it.
    std::string TypeName() const;

    // Inspector fields: the same list loads from JSON, copies on instantiate and shows in tests.
    virtual void Fields(FieldVisitor&) {}
    // Dependency injection: a class names what it needs from the container here.
    virtual void Inject(Container&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    // True when the application goes to the background, false when it comes back; false also
    // once as the component starts, just before its Start, as a phone's engine reports it.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Called by the animator for a clip event that names a handler; returns false when the
    // component has no handler of that name.
    virtual bool OnAnimationEvent(const std::string& /*handler*/, const std::string& /*argument*/) { return false; }

    // Frame-stepped routines owned by this component; they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class LiveComponentList;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableState_ = false;
    bool startPending_ = false;
    bool startupResumeSent_ = false;  // OnApplicationPause(false) told as it started
    bool tornDown_ = false;  // OnDisable/OnDestroy have been sent; it is going away
    bool awaitingAwake_ = false;  // listed in the lifecycle's awaiting-Awake queue
    enum class Listed : uint8_t { No, Added, Live } listed_ = Listed::No;
    size_t listSlot_ = 0;  // its place in the lifecycle list it is in
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace engine
