#include "engine/platform/IUrlOpener.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool IUrlOpener::IsAllowed(std::string_view url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, since the cast keeps them from looking negative.
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean) return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
    if (scheme == "mailto") return !rest.empty();
    return false;
}

}  // namespace engine
