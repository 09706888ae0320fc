/*
 * Polls the screen in an endless routine that compares current values with the stored ones and
 * raises an event for each difference.
 */
#include "framework/utils/DeviceChange.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Core::Utils {

void DeviceChange::Fields(engine::FieldVisitor& visitor) { visitor.Field("CheckDelay", CheckDelay); }

void DeviceChange::Start() {
    // Taken before the routine starts, so the first pass does not report a change from 0 x 0.
    width_ = engine::Screen::Width();
    height_ = engine::Screen::Height();
    orientation_ = engine::Screen::Orientation();
    StartRoutine(CheckForChange());
}

engine::Routine DeviceChange::CheckForChange() {
    for (;;) {
        // A delay of zero or less falls back to half a second.
        co_await engine::Seconds{CheckDelay > 0.f ? CheckDelay : 0.5f};
        const int width = engine::Screen::Width();
        const int height = engine::Screen::Height();
        if (width != width_ || height != height_) {
            width_ = width;
            height_ = height;
            OnResolutionChange.Raise(width, height);
        }
        const engine::ScreenOrientation orientation = engine::Screen::Orientation();
        if (orientation != orientation_) {
            orientation_ = orientation;
            OnOrientationChange.Raise(orientation);
        }
    }
}

}  // namespace Orvik::Core::Utils
