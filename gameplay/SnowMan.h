#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"

class BreakingObstacle;

// A breakable snowman that bursts into snow where it broke.
class SnowMan : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    engine::Ref<BreakingObstacle> breakingObstacle;
    // A new copy of it plays by itself.
    engine::ResourceRef<engine::GameObject> snowEffect;

private:
    engine::Subscription broke_;
};
