#pragma once

namespace engine {

// Lifecycle hook of the container, for objects bound to this interface (BindInterfacesTo adds it).
// Called once per fixed step, after the components' FixedUpdate.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

}  // namespace engine
