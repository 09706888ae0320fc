#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An RGBA picture in memory, rows top first. Pictures are content: a resource path names
// content/Resources/<path>.png.
struct ImageFile {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    // Empty, with an error naming the file and why, when it is missing or not a picture.
    static std::optional<ImageFile> Load(const std::string& file);
    static std::optional<ImageFile> LoadResource(std::string_view path);
    // False (with an error) when the file cannot be written.
    bool WritePng(const std::string& file) const;

    // Flips rows in place (GL reads bottom row first).
    void FlipRows();
};

}  // namespace engine
