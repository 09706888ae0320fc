#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/attribution/IStoreLinkReceiver.h"

#include <string>

// Receives the attribution SDK's messages; for cross-promotion, the store link of a click.
// Only one lives at a time: a newer one replaces the older.
class AppsFlyerTrackerCallbacks : public engine::Component, public sdk::IStoreLinkReceiver {
public:
    static inline std::string redirectLink;
    static AppsFlyerTrackerCallbacks* Instance() { return instance_.Get(); }

    static void SetRedirectionLink(const std::string& link) { redirectLink = link; }
    // Opens `redirectLink` when set, else `link`, and clears `redirectLink`.
    static void OpenStoreLink(const std::string& link);
    // Hands an address from the server to the system, when it is http or https.
    static bool OpenChecked(const std::string& address);

    void onOpenStoreLinkGenerated(const std::string& link) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<AppsFlyerTrackerCallbacks> instance_;
};
