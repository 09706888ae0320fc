#pragma once

#include "engine/data/Asset.h"

namespace engine {

class Container;

// An installer that is a data asset (a settings asset loaded by Resources::Load), typically
// binding itself or its settings.
class ScriptableObjectInstaller : public Asset {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
