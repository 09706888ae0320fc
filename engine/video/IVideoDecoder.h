#pragma once

#include <memory>
#include <string>

namespace engine::video {

class VideoRenderTarget;

// Decodes the picture of one local video file, frame by frame, scaled into a render target.
class IVideoDecoder {
public:
    enum class Step { Frame, End, Error };

    virtual ~IVideoDecoder() = default;
    // Opens the file; false with `error` set when it is missing or not a playable video.
    virtual bool Open(const std::string& path, std::string& error) = 0;
    virtual void Close() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Seconds; 0 when the file does not say.
    virtual double Duration() const = 0;
    virtual int AudioTrackCount() const = 0;
    // Decodes the next frame into `target` and gives its time in seconds.
    virtual Step NextFrame(VideoRenderTarget& target, double& frameTime, std::string& error) = 0;
    // Goes back to the frame at or before `seconds`; the next NextFrame continues from there.
    virtual bool Seek(double seconds, std::string& error) = 0;

    // The back-end in use: FFmpeg.
    static std::unique_ptr<IVideoDecoder> Create();
};

}  // namespace engine::video
