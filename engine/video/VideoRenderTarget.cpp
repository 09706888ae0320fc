/*
 * Allocates the pixel memory at its clamped size and reads single pixels back as one packed
 * number.
 */
#include "engine/video/VideoRenderTarget.h"

#include <algorithm>

namespace engine::video {

// The buffer size is computed from width_ and height_, so these must stay declared before pixels_.
VideoRenderTarget::VideoRenderTarget(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      depthBits_(depthBits),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

uint32_t VideoRenderTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    // Red lands in the top byte: the bytes 255, 0, 0, 255 give 0xFF0000FF.
    return (uint32_t{pixels_[i]} << 24) | (uint32_t{pixels_[i + 1]} << 16) | (uint32_t{pixels_[i + 2]} << 8) |
           uint32_t{pixels_[i + 3]};
}

}  // namespace engine::video
