#pragma once

#include "engine/motion/reactive/ReactiveProperty.h"

// Whether the hosted app-services suite is up: implemented by its start-up manager, read by
// the hosted-suite analytics sink.
class IFirebaseReadiness {
public:
    virtual ~IFirebaseReadiness() = default;
    virtual const engine::rx::ReactiveProperty<bool>& IsReady() const = 0;
};
