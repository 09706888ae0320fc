#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Core::Utils {

// Gzip and Base64 helpers. Failures (corrupt data, bad Base64) are logged and give an empty result.
class ZipExtensions {
public:
    // UTF-8 bytes, gzip, Base64.
    static std::string CompressToBase64(const std::string& text);
    static std::string DecompressFromBase64(const std::string& text);
    // True when the text starts with "H4sI", the Base64 form of the gzip header.
    static bool IsCompressedToBase64(std::string_view text);

    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& data);
    static std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data);
    static bool CompressTo(std::istream& input, std::ostream& output);
    static bool DecompressTo(std::istream& input, std::ostream& output);

    static std::string ToBase64(const std::vector<uint8_t>& data);
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};

}  // namespace Orvik::Core::Utils
