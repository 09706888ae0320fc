#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A human's ragdoll (minimal: the class-level knock-down event).
class Ragdoll : public engine::Component {
public:
    std::string TypeName() const override { return "Ragdoll"; }

    // Some human was knocked down.
    static inline engine::Event<> OnRagdollEnablePublic;
};
