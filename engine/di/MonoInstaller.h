#pragma once

#include "engine/core/Component.h"

namespace engine {

class Container;

// An installer that is a component: it lives on a scene object (listed by a SceneContext) or on
// the root of an installer template (listed by the ProjectContext), and so can hold inspector
// fields (templates, assets). It is injected before its InstallBindings runs.
class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
