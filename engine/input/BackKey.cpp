/*
 * Keeps one target frame number: a press during frame 10 stores 11, and only frame 11 matches.
 */
#include "engine/input/BackKey.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
int64_t pressedFrame = -1;
}

void BackKey::Press() { pressedFrame = Time::FrameCount() + 1; }

bool BackKey::WasPressedThisFrame() { return pressedFrame >= 0 && Time::FrameCount() == pressedFrame; }

void BackKey::Reset() { pressedFrame = -1; }

}  // namespace engine
