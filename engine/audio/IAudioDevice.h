#pragma once

namespace engine::audio {

// The audio back-end. The engine calls Update once per frame, after rendering, so the sources'
// state of this frame reaches the device.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual void Update() = 0;
};

}  // namespace engine::audio
