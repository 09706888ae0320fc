#pragma once

#include "engine/data/ResourceRef.h"
#include "framework/startup/PrefabInstaller.h"
#include "services/firebase/FirebaseConfig.h"

#include <string>

// Module installer of the hosted backend (Resources "Installers/FirebaseInstaller"): the
// manager and the hosted-suite analytics sink, each made from its template when the container
// starts, the settings and the loading step.
class FirebaseInstaller : public Orvik::Core::Installers::PrefabInstaller {
public:
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::string m_prefab;
    std::string m_analytics;
    engine::ResourceRef<FirebaseConfig> m_firebaseConfig;
};
