/*
 * Handles the link that the SDK generates after a banner click: the link is requested over HTTP,
 * while the player goes to the address kept in redirectLink. That address is static, one value for
 * all receivers, and serves a single link before it is cleared.
 */
#include "services/crosspromo/CustomAppsFlyerTrackerCallbacks.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/HttpStatusName.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"

namespace Vantreo::CrossPromo::Analytics {

void CustomAppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    // With redirectLink "A" and link "B", B is requested and A is opened; with redirectLink empty,
    // B is passed to both steps. This is a copy, so the clear below does not affect it.
    const std::string target = !redirectLink.empty() ? redirectLink : link;
    engine::Log::Info("CustomAppsFlyerTrackerCallbacks onOpenStoreLinkGenerated:: generated link {}", engine::Log::Clip(link, 200));
    engine::Log::Info("CustomAppsFlyerTrackerCallbacks onOpenStoreLinkGenerated:: store link {}", engine::Log::Clip(target, 200));
    GetAsyncRequest(link);
    OpenChecked(target);
    redirectLink.clear();
}

void CustomAppsFlyerTrackerCallbacks::Start() { engine::Log::Info("CustomAppsFlyerTrackerCallbacks on Start"); }

void CustomAppsFlyerTrackerCallbacks::GetAsyncRequest(const std::string& uri) {
    if (uri.empty()) return;
    if (!Cache::CrossPromoCacheController::IsDownloadableUrl(uri)) {
        engine::Log::Error("CrossPromo: tracking link [{}] is not http or https; not requested", engine::Log::Clip(uri, 200));
        return;
    }
    const auto config = Configuration::CrossPromoConfig::LoadShared();
    engine::HttpRequest request;
    request.url = uri;
    request.userAgent = "test";
    // Only the answer's status matters: a long page behind the link is not read.
    request.maxBodyBytes = config->MaxTrackingReplyBytes();
    request.timeoutSeconds = config->TrackingTimeoutSeconds();
    // The lambda captures no receiver, so the reply may arrive after the receiver is gone.
    engine::HttpClient::Send(std::move(request), [uri](const engine::HttpResponse& reply) {
        if (reply.statusCode > 0) engine::Log::Info("webrequest status description {}", Data::HttpStatusName::Of(reply.statusCode));
        // An overlong reply below 400 still counts as an answer: a long page with status 200 ends
        // here, while a long 404 goes on to the failure test.
        if (reply.bodyTooLarge && reply.statusCode < 400) return;
        if (!reply.IsSuccess()) {
            engine::Log::Error("CrossPromo: the tracking link request failed: {}", engine::Log::Clip(reply.error, 200));
        }
    });
}

}  // namespace Vantreo::CrossPromo::Analytics
