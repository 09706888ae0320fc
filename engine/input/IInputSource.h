#pragma once

namespace engine::input {

// The input back-end. The engine calls Poll once per frame, before the fixed steps, so pointer
// and key events of this frame reach the event system before any component runs.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll() = 0;
};

}  // namespace engine::input
