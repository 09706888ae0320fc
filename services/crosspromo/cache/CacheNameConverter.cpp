/*
 * Turns addresses and entity tags into text that fits a file name, and back again. Encode and
 * Decode are the Base64 pair with "-" in place of "/". EncodeTag and DecodeTag sit on top of them
 * and use the encoding just for tags that IsSafeTag refuses, with a leading mark to tell the two
 * forms apart.
 */
#include "services/crosspromo/cache/CacheNameConverter.h"

#include <array>
#include <cstdint>

namespace Vantreo::CrossPromo::Cache {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The mark is neither in the alphabet nor allowed by IsSafeTag, so a plain tag cannot be mistaken
// for an encoded one.
constexpr char kEncodedTagMark = '~';

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string CacheNameConverter::Encode(std::string_view value) const {
    std::string out;
    out.reserve((value.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < value.size(); i += 3) {
        // The casts to uint8_t matter where char is signed: a byte such as 0xC3 would otherwise be
        // sign-extended and spoil the upper bits. "Man" becomes "TWFu".
        const uint32_t n = (static_cast<uint8_t>(value[i]) << 16) | (static_cast<uint8_t>(value[i + 1]) << 8) |
                           static_cast<uint8_t>(value[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = value.size() - i;
    // One left-over byte fills two characters and two left-over bytes fill three, padded to four:
    // "M" gives "TQ==" and "Ma" gives "TWE=".
    if (rest == 1) {
        const uint32_t n = static_cast<uint8_t>(value[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t n = (static_cast<uint8_t>(value[i]) << 16) | (static_cast<uint8_t>(value[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    for (char& c : out) {
        if (c == '/') c = '-';
    }
    return out;
}

std::optional<std::string> CacheNameConverter::Decode(std::string_view value) const {
    // Encode writes whole groups of four, so any other length is refused. Empty input passes and
    // decodes to an empty string, not to none.
    if (value.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(value.size() / 4 * 3);
    for (size_t i = 0; i < value.size(); i += 4) {
        std::array<int, 4> s{};
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = value[i + k] == '-' ? '/' : value[i + k];
            if (c == '=') {
                // Padding only at the very end, and never in the first two places.
                if (i + 4 != value.size() || k < 2) return std::nullopt;
                ++padding;
                s[k] = 0;
                continue;
            }
            // A character after padding is refused, as in "TQ=A".
            if (padding > 0) return std::nullopt;
            s[k] = SextetOf(c);
            if (s[k] < 0) return std::nullopt;
        }
        const uint32_t n = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
        out += static_cast<char>((n >> 16) & 0xff);
        // Each "=" stands for one byte that was not there: "TQ==" has two and yields just "M".
        if (padding < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

bool CacheNameConverter::IsSafeTag(std::string_view tag) {
    // A tag of exactly kMaxTagLength characters still passes. An empty tag passes too, and stays
    // empty through EncodeTag and DecodeTag.
    if (tag.size() > kMaxTagLength) return false;
    for (char c : tag) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '=' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string CacheNameConverter::EncodeTag(std::string_view tag) const {
    // "abc" is kept as "abc", while "a/b" becomes "~YS9i".
    if (IsSafeTag(tag)) return std::string(tag);
    return kEncodedTagMark + Encode(tag);
}

std::optional<std::string> CacheNameConverter::DecodeTag(std::string_view part) const {
    if (!part.empty() && part.front() == kEncodedTagMark) return Decode(part.substr(1));
    if (IsSafeTag(part)) return std::string(part);
    return std::nullopt;
}

}  // namespace Vantreo::CrossPromo::Cache
