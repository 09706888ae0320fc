/*
 * Registers FacebookManager under its own class as a single component built from the m_prefab
 * template.
 */
#include "services/analytics/FacebookInstaller.h"

#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "services/analytics/FacebookManager.h"

namespace Orvik::Analytics::Facebook::Installers {

void FacebookInstaller::Fields(engine::FieldVisitor& v) { v.Field("m_prefab", m_prefab); }

void FacebookInstaller::InstallBindings(engine::Container& container) {
    // FacebookAnalyticsManager resolves this class, so the single binding gives it the manager's
    // own SDK object and readiness.
    container.Bind<FacebookManager>().FromComponentInNewTemplate(m_prefab).AsSingle().NonLazy();
}

}  // namespace Orvik::Analytics::Facebook::Installers
