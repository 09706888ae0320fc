#pragma once

#include "framework/utils/ConnectionCheck.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik::Core::Utils {

// Tests the connection with a GET of a public page: true when the request succeeds, false on
// any error, HTTP error status or time-out. Every check has a time-out, so it always answers.
class NetworkExtension {
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    // The most of the checked page that is read.
    static constexpr size_t kCheckBodyBytes = 64 * 1024;

    // The time-out of checks that do not give one; non-positive values are refused.
    static void SetDefaultTimeoutSeconds(double seconds);
    static double DefaultTimeoutSeconds();

    // The answer arrives on the main thread, in a later frame, never inside this call.
    static std::shared_ptr<ConnectionCheck> CheckInternetConnectionAsync(const std::string& url,
                                                                         double timeoutSeconds = 0.0);
    static void CheckInternetConnection(std::function<void(bool)> callback, const std::string& url,
                                        double timeoutSeconds = 0.0);
};

}  // namespace Orvik::Core::Utils
