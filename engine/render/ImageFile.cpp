/*
 * Reads PNG files into RGBA memory, writes them back and turns their rows over. Failures are
 * logged and returned as an empty optional or false, so callers have to check the result.
 */
#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {

std::optional<ImageFile> ImageFile::Load(const std::string& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder deliver RGBA whatever the file holds; `channels` receives the
    // file's own count and is not used.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Picture '{}' could not be loaded: {}", file, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return std::nullopt;
    }
    ImageFile image;
    image.width = w;
    image.height = h;
    // Copied into the vector first, because the decoder's buffer has to be released with its own
    // free function.
    image.pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return image;
}

std::optional<ImageFile> ImageFile::LoadResource(std::string_view path) {
    return Load(Resources::FilePath(path, ".png").string());
}

bool ImageFile::WritePng(const std::string& file) const {
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 4) {
        Log::Error("Picture '{}' not written: it has no pixels", file);
        return false;
    }
    // The last argument is the row length in bytes, with no padding between rows.
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Picture '{}' could not be written", file);
        return false;
    }
    return true;
}

void ImageFile::FlipRows() {
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in and stops at the middle: with height 5, rows 0 and 4 then 1
    // and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + size_t(y) * row;
        uint8_t* b = pixels.data() + size_t(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

}  // namespace engine
