/*
 * Registers AppsFlyerManager as a single shared component built from the m_prefab template.
 */
#include "services/analytics/AppsflyerInstaller.h"

#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "services/analytics/AppsFlyerManager.h"

namespace Orvik::Analytics::Appsflyer::Installers {

void AppsflyerInstaller::Fields(engine::FieldVisitor& v) { v.Field("m_prefab", m_prefab); }

void AppsflyerInstaller::InstallBindings(engine::Container& container) {
    // Binding the interfaces as well lets a request for IAdRevenueLogger reach the same instance
    // that starts the SDK.
    container.BindInterfacesAndSelfTo<AppsFlyerManager>().FromComponentInNewTemplate(m_prefab).AsSingle().NonLazy();
}

}  // namespace Orvik::Analytics::Appsflyer::Installers
