#pragma once

#include "engine/core/Component.h"

// One stage of a level (minimal: the level in play fills in the rest).
class Stage : public engine::Component {
public:
    std::string TypeName() const override { return "Stage"; }
};
