#pragma once

namespace engine {

// Lifecycle hook of the container, for objects bound to this interface (BindInterfacesTo adds it).
// Called once when its container is disposed (its context destroyed), in reverse binding order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
