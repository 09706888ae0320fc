#pragma once

#include <string>
#include <string_view>

namespace engine {

// Hands a URL to the system (browser, mail client).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Answers whether the URL was handed on.
    virtual bool Open(const std::string& url) = 0;

    // Only http://, https:// and mailto: URLs, without spaces or control characters.
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
