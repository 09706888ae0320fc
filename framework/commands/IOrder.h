#pragma once

namespace Orvik::Core::Platform::Interfaces {

// An item's position in an ordered list; lower comes first.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual int Order() const = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces
