#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantreo::CrossPromo::Cache {

// The parts of a cache file name. Addresses are Base64 of their UTF-8 bytes with "/" made
// "-" (so never "/", "_" or "."). Entity tags come from the server: a tag made only of
// letters, digits, "+", "=" and "-" (and not too long) is kept as it is; any other is written
// as "~" and its encoding, so no tag can put "/", "..", NUL or a separator into a name.
class CacheNameConverter {
public:
    static constexpr size_t kMaxTagLength = 128;

    std::string Encode(std::string_view value) const;
    // None when `value` is not such an encoding.
    std::optional<std::string> Decode(std::string_view value) const;

    // A tag as it goes into a file name.
    std::string EncodeTag(std::string_view tag) const;
    // The tag of a name's tag part; none when the part is neither a safe tag nor "~" and an encoding.
    std::optional<std::string> DecodeTag(std::string_view part) const;
    static bool IsSafeTag(std::string_view tag);
};

}  // namespace Vantreo::CrossPromo::Cache
