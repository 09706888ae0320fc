/*
 * Registers the hosted backend's parts with the container. The template paths and the settings
 * reference are data passed through Fields, so they must be filled in before InstallBindings runs.
 */
#include "services/firebase/FirebaseInstaller.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "framework/commands/IWaiter.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseWaiter.h"

void FirebaseInstaller::Fields(engine::FieldVisitor& v) {
    v.Field("m_prefab", m_prefab);
    v.Field("m_analytics", m_analytics);
    v.Field("m_firebaseConfig", m_firebaseConfig);
}

void FirebaseInstaller::InstallBindings(engine::Container& container) {
    BindPrefab<FirebaseManager>(container, m_prefab);
    // An empty path means no analytics sink is bound at all.
    if (!m_analytics.empty())
        container.Bind<FirebaseAnalyticsManager>().FromComponentInNewTemplate(m_analytics).AsSingle().NonLazy();
    if (FirebaseConfig* config = m_firebaseConfig.Get()) {
        container.BindInstance(config);
        container.QueueForInject(*config);
    } else {
        // Missing settings do not stop the start-up: the manager and the loading step each make a
        // FirebaseConfig of their own when none can be resolved.
        engine::Log::Error("FirebaseInstaller: no FirebaseConfig ('{}'); the code defaults are used",
                           m_firebaseConfig.Path());
    }
    container.Bind<Orvik::Core::Platform::Interfaces::IWaiter, FirebaseWaiter>().AsSingle();
}
