#pragma once

#include "sdk/common/MainThreadAnswers.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

// How the install-referrer stand-in answers on Android: the attribution text after a delay,
// or never. Read from content/Resources/Sdk/InstallReferrerSettings.asset.
struct InstallReferrerSettings {
    std::string answer = "{}";
    double answerDelaySeconds = 0.3;
    bool neverAnswers = false;

    static InstallReferrerSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static InstallReferrerSettings LoadDefault();
};

// Stand-in for the Android install-referrer plugin ("SetContext", "GetAttributionDetails"). It
// answers with one text on the main thread; a text holding "Exception:" reports a failure, and
// off Android it always answers that the referrer is not available.
class InstallReferrer {
public:
    explicit InstallReferrer(InstallReferrerSettings settings = {}) : settings_(std::move(settings)) {}

    void SetContext(const std::string& activity) { context_ = activity; }
    void GetAttributionDetails(std::function<void(const std::string&)> reply);

    const std::string& Context() const { return context_; }
    int Requests() const { return requests_; }
    InstallReferrerSettings& Settings() { return settings_; }

private:
    InstallReferrerSettings settings_;
    std::string context_;
    int requests_ = 0;
    MainThreadAnswers answers_;
};

}  // namespace sdk
