#pragma once

#include "engine/input/IInputSource.h"

namespace engine::input {

// No device: nothing is pressed. Tests drive the event system directly or script a source.
class NullInputSource : public IInputSource {
public:
    void Poll() override {}
};

}  // namespace engine::input
