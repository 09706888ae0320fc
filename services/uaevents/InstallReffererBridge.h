#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace sdk {
class InstallReferrer;
}

// The engine's end of the install-referrer plugin: asks it for the store-ad attribution text
// and hands on the first answer that comes back.
class InstallReffererBridge : public engine::Component {
public:
    // The answer arrives on the main thread; a text holding "Exception:" is a failure.
    static void GetAttributionDetails(std::function<void(const std::string&)> answer);
    static void AndroidCallback(const std::string& message);
    static void IosCallback(const std::string& message) { AndroidCallback(message); }

    // The plugin asked; the stand-in made from the settings when none was set.
    static void SetPlugin(std::shared_ptr<sdk::InstallReferrer> plugin);
    static sdk::InstallReferrer& Plugin();

private:
    static inline std::string activityContext;
    static inline std::function<void(const std::string&)> completionSource;
    static inline std::shared_ptr<sdk::InstallReferrer> plugin_;
};
