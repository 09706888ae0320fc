#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Stage;

// The ball in play (minimal: ball flight fills in the rest).
class Ball : public engine::Component {
public:
    std::string TypeName() const override { return "Ball"; }

    // The ball moved onto another stage.
    engine::Event<Stage*> OnBallOnNewStage;
};
