#pragma once

#include <memory>
#include <string>

namespace Shop {

// One wallet entry or one price. The kind is the entry's class.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual float Amount() const = 0;
    virtual void SetAmount(float amount) = 0;
    virtual std::shared_ptr<ICurrency> Copy() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Shop
