/*
 * Picks the store link to open, with a preset redirect link taking precedence, and hands it to the
 * system only if its scheme is http or https. The redirect serves one link: it is cleared even
 * when the address was refused.
 */
#include "services/crosspromo/AppsFlyerTrackerCallbacks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

bool AppsFlyerTrackerCallbacks::OpenChecked(const std::string& address) {
    // Without a colon, substr takes the whole text; the npos test below then rejects even a bare
    // "https".
    std::string scheme = address.substr(0, address.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (address.find(':') == std::string::npos || (scheme != "http" && scheme != "https")) {
        engine::Log::Error("CrossPromo: store address [{}] is not http or https; not opened", engine::Log::Clip(address, 200));
        return false;
    }
    return engine::Application::OpenURL(address);
}

void AppsFlyerTrackerCallbacks::OpenStoreLink(const std::string& link) {
    const std::string target = !redirectLink.empty() ? redirectLink : link;
    engine::Log::Info("onOpenStoreLinkGenerated:: store link {}", target);
    OpenChecked(target);
    redirectLink.clear();
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) { OpenStoreLink(link); }

void AppsFlyerTrackerCallbacks::Awake() {
    if (auto* other = instance_.Get(); other && other != this) engine::Lifecycle::Destroy(other->GetGameObject());
    instance_ = this;
}

void AppsFlyerTrackerCallbacks::Start() { engine::Log::Info("AppsFlyerTrackerCallbacks on Start"); }

void AppsFlyerTrackerCallbacks::OnDestroy() {
    // When a newer component has taken over, the older one must not clear its entry.
    if (instance_.Get() == this) instance_ = nullptr;
}
