#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvik::Modules::Gift {

// Relays the gift animation's "OnGiftOpenFinished" clip event.
class GiftAnimatorEventListener : public engine::Component {
public:

    engine::Event<> OnGiftOpenFinishedEvent;

    void OnGiftOpenFinished() { OnGiftOpenFinishedEvent.Raise(); }
    bool OnAnimationEvent(const std::string& handler, const std::string& argument) override;
};

}  // namespace Orvik::Modules::Gift
