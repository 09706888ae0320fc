#pragma once

#include <memory>

namespace engine {

// Makes products from arguments. Container factories (Factory) implement it, and so do custom
// factory classes that serve a factory binding (FactoryBinder::FromFactory).
template <class TProduct, class... TArgs>
class IFactory {
public:
    using Product = TProduct;
    virtual ~IFactory() = default;
    virtual std::shared_ptr<TProduct> Create(TArgs... args) = 0;
};

}  // namespace engine
