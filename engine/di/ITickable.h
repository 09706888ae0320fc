#pragma once

namespace engine {

// Lifecycle hook of the container, for objects bound to this interface (BindInterfacesTo adds it).
// Called once per frame, after the components' Update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
