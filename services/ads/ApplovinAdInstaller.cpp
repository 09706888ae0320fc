/*
 * Connects the ad settings, the SDK and the ad service in the container. The settings are bound on
 * every platform, the rest only on mobile. A missing settings asset returns before any binding
 * changes, so the existing ad service stays.
 */
#include "services/ads/ApplovinAdInstaller.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "framework/commands/IWaiter.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/ads/ApplovinAdManager.h"
#include "services/ads/ApplovinWaiter.h"

namespace Orvik::Ads::Applovin {

void ApplovinAdInstaller::Fields(engine::FieldVisitor& v) { v.Field("m_adConfig", m_adConfig); }

void ApplovinAdInstaller::InstallBindings(engine::Container& container) {
    ApplovinAdConfig* config = m_adConfig.Get();
    if (!config) {
        engine::Log::Error("ApplovinAdInstaller: no ApplovinAdConfig ('{}'); the ads stay simulated", m_adConfig.Path());
        return;
    }
    container.Rebind<Orvik::Core::Ads::AbstractAdConfig>().FromInstance(static_cast<Orvik::Core::Ads::AbstractAdConfig*>(config)).AsSingle();
    if (!engine::Application::IsMobilePlatform()) return;

    // An existing SDK binding is kept, so the manager uses that shared instance instead of a
    // second one.
    if (!container.HasBinding<sdk::MediationSdk>())
        container.BindInstance(std::make_shared<sdk::MediationSdk>(sdk::MediationSettings::LoadDefault()));
    // The manager binds itself as IAds too, so the earlier binding has to go first or two would
    // remain.
    container.Unbind<Orvik::Core::Platform::Interfaces::IAds>();
    container.BindInterfacesAndSelfTo<ApplovinAdManager>().AsSingle();
    container.Bind<Orvik::Core::Platform::Interfaces::IWaiter, ApplovinWaiter>().AsSingle();
}

}  // namespace Orvik::Ads::Applovin
