#pragma once

namespace engine {

// Lifecycle hook of the container, for objects bound to this interface (BindInterfacesTo adds it).
// Called once per frame, after the components' LateUpdate.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace engine
