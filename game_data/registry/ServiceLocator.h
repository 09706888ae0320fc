#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {
class Container;
}

// The game scene's registry of player-data services, built once when the scene is created.
class ServiceLocator : public engine::Component {
public:
    template <class T>
    class LazyDependency {
    public:
        // Throws std::logic_error, as Get does, when no registry is alive.
        std::shared_ptr<T> Get() const {
            auto* locator = ServiceLocator::Instance();
            if (!locator) throw std::logic_error("ServiceLocator: no registry is alive");
            return locator->Get<T>();
        }
    };

    // The live registry; null before one is created and after it is destroyed.
    static ServiceLocator* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override { container_ = &container; }
    void Awake() override;
    void OnDestroy() override;

    // The service registered under exactly T. Throws std::logic_error when none is.
    template <class T>
    std::shared_ptr<T> Get() const {
        auto it = _dependencies.find(typeid(T));
        if (it == _dependencies.end())
            throw std::logic_error(std::string("ServiceLocator: nothing is registered under ") + typeid(T).name());
        if (auto* service = std::any_cast<std::shared_ptr<T>>(&it->second)) return *service;
        throw std::logic_error(std::string("ServiceLocator: the service under ") + typeid(T).name() + " has another type");
    }
    template <class T>
    void Add(std::shared_ptr<T> service) {
        _dependencies[typeid(T)] = std::move(service);
    }
    template <class T>
    bool Has() const {
        return _dependencies.count(typeid(T)) > 0;
    }

    // The goods table resource path (a resource of the engine's content).
    void SetShopGoodsPath(std::string path) { _shopGoods.SetPath(std::move(path)); }
    // A table given directly (tests, tools) wins over the resource path.
    void SetShopGoods(std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goods) { shopGoodsOverride_ = std::move(goods); }

    // Creates and registers the services in their fixed order; each is made by the injected
    // container so that its own injected members are filled.
    void Init();

private:
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> LoadShopGoods() const;

    static inline engine::Ref<ServiceLocator> instance_;

    engine::ResourceRef<Shop::ZestoShop::ZestoShopGoods> _shopGoods{Shop::ZestoShop::ZestoShopGoods::DefaultPath};
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> shopGoodsOverride_;
    engine::Container* container_ = nullptr;  // only used within Init
    std::map<std::type_index, std::any> _dependencies;
};
