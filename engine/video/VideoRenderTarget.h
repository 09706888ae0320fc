#pragma once

#include <cstdint>
#include <vector>

namespace engine::video {

// A colour target that video frames are written into and a raw image shows: RGBA bytes,
// row by row from the top. The renderer of a window uploads it when its revision changes;
// headless, it is only memory.
class VideoRenderTarget {
public:
    static constexpr int kMaxSide = 4096;

    // Sides are clamped to 1..kMaxSide.
    VideoRenderTarget(int width, int height, int depthBits = 16);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& MutablePixels() { return pixels_; }
    // Raised by one each time a frame is written.
    uint64_t Revision() const { return revision_; }
    void MarkWritten() { ++revision_; }

    // The RGBA of one pixel; zeros outside the target.
    uint32_t PixelAt(int x, int y) const;

private:
    int width_;
    int height_;
    int depthBits_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 0;
};

}  // namespace engine::video
