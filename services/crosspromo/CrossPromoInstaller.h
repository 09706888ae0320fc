/*
 * Wires the cross-promotion objects together from a table of factories keyed by type. Inject takes
 * the outside services, Init opens a scope and fills the table, and Install then builds a
 * controller for a view; the calls need that order. Init builds none of the registered objects:
 * Get runs the factory for a type, and that factory calls Get for its own parts, so the chain
 * comes into being on the first request. Types registered with Once are shared through the scope,
 * while those registered with Each are made anew on every Get.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoData.h"
#include "services/crosspromo/CrossPromoAnalytics.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoController.h"
#include "services/crosspromo/CrossPromoFeatureProcessor.h"
#include "services/crosspromo/CrossPromoFeatureSelector.h"
#include "services/crosspromo/CrossPromoModel.h"
#include "services/crosspromo/CrossPromoRepository.h"
#include "services/crosspromo/CrossPromoStorage.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/ICrossPromoAnalytics.h"
#include "services/crosspromo/IGameStatsProvider.h"
#include "services/crosspromo/SingletonExtension.h"
#include "services/crosspromo/cache/CacheNameConverter.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vantreo::CrossPromo::Adapter::ServiceLocator {

// Builds the cross-promotion objects and shares them between slots: every view gets its own
// controller and model, while the configuration, repository, video cache, stats provider and
// trackers are made once per scope. T is the concrete installer.
template <class T>
class CrossPromoInstaller {
public:
    virtual ~CrossPromoInstaller() = default;

    // The reference is good while the instance lives; hold the pointer from CreateInstance to keep
    // the installer past ResetInstance.
    static T& Instance() { return *CreateInstance(); }
    static std::shared_ptr<T> CreateInstance() {
        if (!instance) instance = std::make_shared<T>();
        return instance;
    }
    // Lets the class-level instance go (the engine it served is going away).
    static void ResetInstance() { instance.reset(); }
    static void InitInstance() { Instance().Init(); }

    void Inject(engine::Container& container) {
        // Both services are read when the objects using them are first made, so Inject has to come
        // before that. A later call does not reach shared objects already built in the current
        // scope.
        m_geodata = container.TryResolve<Modules::Core::IpApi::Data::GeoData>();
        m_analytics = container.TryResolve<Orvik::Core::Platform::Interfaces::IAnalytics>();
        InjectMore(container);
    }

    // A new scope: every shared object is made anew on its first request.
    void Init() {
        // The new scope must be in place before the registrations, because Once captures scope_ at
        // the moment it is called. The order of the registrations themselves does not matter, as
        // no factory runs until Get.
        scope_ = std::make_shared<SingletonExtension::Scope>();
        dependencies.clear();
        Once<Analytics::ICrossPromoAnalytics>([this] { return CreateICrossPromoAnalytics(); });
        Once<IGameStatsProvider>([this] { return CreateIGameStatsProvider(); });
        Once<Interface::ICrossPromoConfig>([] { return Configuration::CrossPromoConfig::LoadShared(); });
        Once<Cache::CacheNameConverter>([] { return std::make_shared<Cache::CacheNameConverter>(); });
        // New on every Get, but in this class the shared cache controller is the one that asks for
        // it, which gives one storage per scope.
        Each<Cache::CrossPromoCacheStorage>(
            [this] { return std::make_shared<Cache::CrossPromoCacheStorage>(Get<Cache::CacheNameConverter>()); });
        Once<Cache::CrossPromoCacheController>([this] {
            auto controller = std::make_shared<Cache::CrossPromoCacheController>(Get<Cache::CrossPromoCacheStorage>());
            // The limits are set before the controller is handed out. Without a configuration it
            // keeps the limits it was made with.
            if (auto config = Get<Interface::ICrossPromoConfig>())
                controller->SetDownloadLimits(config->MaxVideoBytes(), config->VideoTimeoutSeconds());
            return controller;
        });
        Once<Data::ICrossPromoFeatureSelector>([this] { return CreateCrossPromoFeatureSelector(); });
        Once<Data::CrossPromoFeatureProcessor>([this] {
            return std::make_shared<Data::CrossPromoFeatureProcessor>(Get<Interface::ICrossPromoConfig>(),
                                                                      Get<Data::ICrossPromoFeatureSelector>(), m_geodata);
        });
        Once<Data::CrossPromoStorage>(
            [this] { return std::make_shared<Data::CrossPromoStorage>(Get<Interface::ICrossPromoConfig>()); });
        Once<Data::CrossPromoRepository>([this] {
            return std::make_shared<Data::CrossPromoRepository>(Get<Cache::CrossPromoCacheController>(),
                                                                Get<Data::CrossPromoStorage>(),
                                                                Get<Data::CrossPromoFeatureProcessor>());
        });
        Once<Analytics::CrossPromoAnalytics>([this] {
            return std::make_shared<Analytics::CrossPromoAnalytics>(m_analytics, Get<Analytics::ICrossPromoAnalytics>());
        });
        // A controller asks for its model while being made and gets a fresh one. Calling Get for
        // the model separately gives yet another, not the one a view is using.
        Each<CrossPromoModel>([this] { return CreateCrossPromoModel(); });
        Each<CrossPromoController>([this] { return CreateCrossPromoController(); });
    }

    // What the factory registered for U makes; null, with an error, before Init or for a type
    // without one.
    template <class U>
    std::shared_ptr<U> Get() {
        auto it = dependencies.find(std::type_index(typeid(U)));
        if (it == dependencies.end()) {
            engine::Log::Error("CrossPromo: nothing is registered for {}; call Init first", typeid(U).name());
            return nullptr;
        }
        // The cast back from void relies on the key: what is stored under typeid(U) must have been
        // a shared_ptr<U> when its type was dropped.
        return std::static_pointer_cast<U>(it->second());
    }

    // Gives the view a controller (and so a model) of its own.
    void Install(CrossPromoView& crossPromoView) {
        auto controller = Get<CrossPromoController>();
        // Before Init the view is left without a controller; Get has already logged the reason.
        if (!controller) return;
        // Bind comes first, since the move on the next line empties the local pointer.
        controller->Bind(crossPromoView);
        crossPromoView.SetController(std::move(controller));
    }

protected:
    // Runs last in Inject, so an override finds m_geodata and m_analytics already assigned.
    virtual void InjectMore(engine::Container&) {}
    // This and the next two run inside Once factories: at the first request in a scope, not during
    // Init, and the result is shared until the next Init.
    virtual std::shared_ptr<Analytics::ICrossPromoAnalytics> CreateICrossPromoAnalytics() = 0;
    virtual std::shared_ptr<IGameStatsProvider> CreateIGameStatsProvider() = 0;
    virtual std::shared_ptr<Data::ICrossPromoFeatureSelector> CreateCrossPromoFeatureSelector() = 0;
    virtual std::shared_ptr<CrossPromoModel> CreateCrossPromoModel() {
        return std::make_shared<CrossPromoModel>(Get<Data::CrossPromoRepository>(), Get<IGameStatsProvider>(),
                                                 Get<Cache::CrossPromoCacheController>());
    }
    virtual std::shared_ptr<CrossPromoController> CreateCrossPromoController() {
        return std::make_shared<CrossPromoController>(Get<CrossPromoModel>(), Get<Analytics::CrossPromoAnalytics>());
    }

    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> m_geodata;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> m_analytics;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> dependencies;

private:
    template <class U, class F>
    void Once(F factory) {
        // Held weakly so that a factory does not prolong its scope; once that scope is gone, a
        // leftover copy of the factory answers null.
        std::weak_ptr<SingletonExtension::Scope> scope = scope_;
        dependencies[std::type_index(typeid(U))] = [scope, factory]() -> std::shared_ptr<void> {
            auto held = scope.lock();
            if (!held) return nullptr;
            // Wrapping the factory in a function that returns shared_ptr<U> converts a derived
            // pointer to U before the type is lost to void.
            return SingletonExtension::CreateInstance<U>(*held, std::function<std::shared_ptr<U>()>(factory));
        };
    }
    template <class U, class F>
    void Each(F factory) {
        // No such conversion happens here, so the factory must return shared_ptr<U> itself. A
        // pointer to a derived class would be stored as that class, and the cast in Get could then
        // yield a wrong address.
        dependencies[std::type_index(typeid(U))] = [factory]() -> std::shared_ptr<void> { return factory(); };
    }

    // One per T, so different concrete installers do not share an instance.
    static inline std::shared_ptr<T> instance;
    std::shared_ptr<SingletonExtension::Scope> scope_;
};

}  // namespace Vantreo::CrossPromo::Adapter::ServiceLocator
