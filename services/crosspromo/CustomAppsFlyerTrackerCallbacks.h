#pragma once

#include "services/crosspromo/AppsFlyerTrackerCallbacks.h"

#include <string>

namespace Vantreo::CrossPromo::Analytics {

// The game's receiver: it requests the SDK's tracking link in the background and sends the
// player straight to the store address.
class CustomAppsFlyerTrackerCallbacks : public AppsFlyerTrackerCallbacks {
public:
    static inline std::string redirectLink;

    void onOpenStoreLinkGenerated(const std::string& link) override;
    void Start() override;

    // A GET of the tracking link; its answer, or its failure, is only logged.
    static void GetAsyncRequest(const std::string& uri);
};

}  // namespace Vantreo::CrossPromo::Analytics
