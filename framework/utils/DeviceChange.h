#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/Screen.h"

namespace Orvik::Core::Utils {

// Watches the screen from its start: every CheckDelay seconds it raises OnResolutionChange
// when the width or height changed and OnOrientationChange when the orientation changed.
// Destroying it stops the checks. The events belong to each watcher, so a listener hears one
// report per change from the watcher it subscribed to, however many watchers there are.
class DeviceChange : public engine::Component {
public:
    engine::Event<int, int> OnResolutionChange;
    engine::Event<engine::ScreenOrientation> OnOrientationChange;

    float CheckDelay = 0.5f;

    void Fields(engine::FieldVisitor& visitor) override;
    void Start() override;

private:
    engine::Routine CheckForChange();

    int width_ = 0;
    int height_ = 0;
    engine::ScreenOrientation orientation_ = engine::ScreenOrientation::Portrait;
};

}  // namespace Orvik::Core::Utils
