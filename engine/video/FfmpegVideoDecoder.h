/*
 * Declares the FFmpeg back-end of IVideoDecoder, which owns its FFmpeg objects through raw
 * pointers from Open until Close or destruction. A null codec_ marks the decoder as not open.
 */
#pragma once

#include "engine/video/IVideoDecoder.h"

// Forward declarations are enough for pointer members and keep the FFmpeg headers out of whatever
// includes this one.
struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine::video {

// Decoding through libavformat and libavcodec, scaling and converting to RGBA through
// libswscale. Only the best video stream is decoded; audio streams are counted, never decoded.
class FfmpegVideoDecoder : public IVideoDecoder {
public:
    FfmpegVideoDecoder() = default;
    ~FfmpegVideoDecoder() override;
    // A copy would hold the same raw pointers, and both destructors would free them.
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    bool Open(const std::string& path, std::string& error) override;
    void Close() override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    double Duration() const override { return duration_; }
    int AudioTrackCount() const override { return audioTracks_; }
    Step NextFrame(VideoRenderTarget& target, double& frameTime, std::string& error) override;
    bool Seek(double seconds, std::string& error) override;

private:
    bool Convert(VideoRenderTarget& target, std::string& error);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    int audioTracks_ = 0;
    double duration_ = 0.0;
    // Seconds per timestamp tick of the video stream.
    double timeBase_ = 0.0;
    // Set once the end of input has been signalled to the codec; Seek and Close clear it.
    bool draining_ = false;
};

}  // namespace engine::video
