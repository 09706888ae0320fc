/*
 * Makes one pass over the kept bytes and writes the length, then a quoted, escaped prefix;
 * maxBytes counts input bytes, not output characters.
 */
#include "engine/platform/BodyExcerpt.h"

#include <algorithm>

namespace engine {

std::string BodyExcerpt(std::string_view body, size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = std::to_string(body.size()) + (body.size() == 1 ? " byte" : " bytes");
    if (body.empty() || maxBytes == 0) return out;
    out += " \"";
    const size_t shown = std::min(body.size(), maxBytes);
    // As unsigned char, bytes from 0x80 up stay positive, so both kHex indexes lie in 0 to 15:
    // 0xe9 gives \xe9.
    for (unsigned char c : body.substr(0, shown)) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    out += shown < body.size() ? "...\"" : "\"";
    return out;
}

}  // namespace engine
