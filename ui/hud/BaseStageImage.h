#pragma once

#include "engine/core/Component.h"

// One marker of a stage progress bar: empty, in play or done.
class BaseStageImage : public engine::Component {
public:
    // The stage is done.
    virtual void Fill() = 0;
    // The stage is in play.
    virtual void HalfFill() = 0;
    // Empty.
    virtual void Reset() = 0;
};
