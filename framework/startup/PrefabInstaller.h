#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"

#include <string>

namespace Orvik::Core::Installers {

// Base of scene-object installers.
class PrefabInstaller : public engine::MonoInstaller {
public:
    // Binds the template's component T, its own class and every interface it declares, to one
    // instance made from the template when the container starts.
    template <class T>
    static void BindPrefab(engine::Container& container, const std::string& templatePath) {
        container.BindInterfacesAndSelfTo<T>().FromComponentInNewTemplate(templatePath).AsSingle().NonLazy();
    }
};

// A scene-object installer holding one stored component template of type T.
template <class T>
class PrefabInstallerOf : public PrefabInstaller {
public:
    void Fields(engine::FieldVisitor& v) override { v.Field("m_prefab", m_prefab); }
    void InstallBindings(engine::Container& container) override { BindPrefab<T>(container, m_prefab); }

    std::string m_prefab;
};

}  // namespace Orvik::Core::Installers
