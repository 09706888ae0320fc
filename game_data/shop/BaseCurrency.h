#pragma once

#include "game_data/shop/ICurrency.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace Shop::Impl {

// A currency class T (deriving from BaseCurrency<T>) that names itself through T::FullTypeName.
template <class T>
class BaseCurrency : public ICurrency {
public:
    BaseCurrency() = default;
    explicit BaseCurrency(float amount) : amount_(amount) {}

    float Amount() const override { return amount_; }
    void SetAmount(float amount) override { amount_ = amount; }
    std::shared_ptr<ICurrency> Copy() const override { return std::make_shared<T>(amount_); }
    std::string ToString() const override { return fmt::format("(Type: {}, Amount: {})", T::FullTypeName, amount_); }

private:
    float amount_ = 0.f;
};

}  // namespace Shop::Impl
