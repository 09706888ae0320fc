/*
 * Passes one attribution request to the plugin and its answer back to the caller. The request
 * lives in static members, so a new one replaces a callback still pending.
 */
#include "services/uaevents/InstallReffererBridge.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "sdk/installreferrer/InstallReferrer.h"

#include <utility>

namespace {

// A later engine (tests run several) starts with a fresh plugin and no pending answer.
void ForgetAtShutdown(std::function<void()> forget) {
    static engine::Subscription reset;
    // The subscription is static, so setting another plugin does not add a second reset while one
    // is active.
    if (!reset.IsActive()) reset = engine::Engine::OnShutdown.Subscribe(std::move(forget));
}

}  // namespace

void InstallReffererBridge::SetPlugin(std::shared_ptr<sdk::InstallReferrer> plugin) {
    plugin_ = std::move(plugin);
    ForgetAtShutdown([] {
        plugin_.reset();
        completionSource = nullptr;
    });
}

sdk::InstallReferrer& InstallReffererBridge::Plugin() {
    if (!plugin_) SetPlugin(std::make_shared<sdk::InstallReferrer>(sdk::InstallReferrerSettings::LoadDefault()));
    return *plugin_;
}

void InstallReffererBridge::GetAttributionDetails(std::function<void(const std::string&)> answer) {
    // Stored before the plugin is asked, so that even an immediate answer finds its callback.
    completionSource = std::move(answer);
    activityContext = engine::Application::Identifier();
    sdk::InstallReferrer& plugin = Plugin();
    plugin.SetContext(activityContext);
    plugin.GetAttributionDetails([](const std::string& message) { AndroidCallback(message); });
}

void InstallReffererBridge::AndroidCallback(const std::string& message) {
    // Only the first answer counts.
    auto pending = std::exchange(completionSource, nullptr);
    if (pending) pending(message);
}
