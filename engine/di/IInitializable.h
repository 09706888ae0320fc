#pragma once

namespace engine {

// Lifecycle hook of the container, for objects bound to this interface (BindInterfacesTo adds it).
// Called once when its container starts, after every installer ran and the non-lazy objects were made, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
