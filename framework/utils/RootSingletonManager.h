#pragma once

#include "framework/utils/TypeNames.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Orvik::Core::Utils {

// Base of scene-wide managers that live for the whole run: the first instance of T moves to
// the scene root, takes T's class name and survives scene loads; any later one destroys its
// whole object at once.
template <class T>
class RootSingletonManager : public engine::Component {
public:
    static T* Instance() { return s_instance.Get(); }

    void Awake() override {
        T* instance = s_instance.Get();
        if (instance && instance != static_cast<engine::Component*>(this)) {
            engine::Lifecycle::DestroyImmediate(GetGameObject());
            return;
        }
        engine::GameObject& object = GetGameObject();
        object.SetName(TypeNames::ShortName(typeid(T)));
        if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr);
        s_instance = engine::Ref<T>(static_cast<T*>(this));
        engine::SceneManager::DontDestroyOnLoad(object);
    }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace Orvik::Core::Utils
