/*
 * Gets the configuration text over HTTP, validates it and answers its features, with the file on
 * disk as the fallback. FetchJson reduces each kind of bad reply to an absent text, and
 * OnNetworkText then either stores and answers the fresh document or reads the cached one. Both
 * sources pass through the same Validate, so a cached file that breaks the current limit or prefix
 * rules is refused too.
 */
#include "services/crosspromo/CrossPromoStorage.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "services/crosspromo/CrossPromoFeature.h"
#include "services/crosspromo/RemoteConfigModel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Vantreo::CrossPromo::Data {
namespace fs = std::filesystem;

CrossPromoStorage::CrossPromoStorage(std::shared_ptr<Interface::ICrossPromoConfig> config)
    : crossPromoConfig(std::move(config)) {}

CrossPromoStorage::~CrossPromoStorage() { *alive_ = false; }

std::string CrossPromoStorage::CACHE_PATH() { return engine::Application::PersistentDataPath() + "/cache/crosspromo.cfg"; }

void CrossPromoStorage::FetchJson(FeaturesCallback done) {
    const std::string& url = crossPromoConfig->ConfigurationUrl();
    // This path answers before FetchJson returns, so the caller's state must be ready before the
    // call.
    if (url.empty()) {
        engine::Log::Info("CrossPromo: no configuration address set; reading the cached configuration");
        OnNetworkText(std::nullopt, done);
        return;
    }
    engine::Log::Info("Fetching crosspromo config from {}", url);
    engine::HttpRequest request;
    request.url = url;
    request.maxBodyBytes = crossPromoConfig->MaxConfigurationBytes();
    request.timeoutSeconds = crossPromoConfig->ConfigurationTimeoutSeconds();
    // The reply can arrive after the storage is destroyed; alive_ goes with it, the weak pointer
    // expires and the lambda leaves this untouched.
    std::weak_ptr<bool> alive = alive_;
    engine::HttpClient::Send(std::move(request), [this, alive, done](const engine::HttpResponse& reply) {
        if (alive.expired()) return;
        std::optional<std::string> text;
        // Each refusal only logs and leaves text unset. A 204 reply without a body, for example,
        // is within 200 to 299 but still ends in the cached copy.
        if (reply.bodyTooLarge) {
            engine::Log::Error("CrossPromo: the configuration reply is longer than {} bytes; keeping the cached copy",
                               crossPromoConfig->MaxConfigurationBytes());
        } else if (!reply.IsSuccess()) {
            engine::Log::Error("CrossPromo: fetching the configuration failed: [{}] {}", reply.statusCode,
                               engine::Log::Clip(reply.error, 200));
        } else if (reply.statusCode < 200 || reply.statusCode > 299) {
            engine::Log::Error("CrossPromo: the configuration reply has status {}; keeping the cached copy",
                               reply.statusCode);
        } else if (reply.body.empty()) {
            engine::Log::Error("JsonString is empty. Http status: {}", reply.statusCode);
        } else {
            text = reply.body;
        }
        OnNetworkText(std::move(text), done);
    });
}

void CrossPromoStorage::OnNetworkText(std::optional<std::string> text, const FeaturesCallback& done) {
    if (text) {
        std::string error;
        if (auto features = Validate(*text, error)) {
            // Only validated text reaches the disk. A failed write is logged there and does not
            // hold back the answer.
            WriteCache(*text);
            done(std::move(features));
            return;
        }
        engine::Log::Error("CrossPromo: the fetched configuration is refused ({}); keeping the cached copy", error);
    }
    done(ReadCache());
}

std::optional<CrossPromoStorage::Features> CrossPromoStorage::Validate(const std::string& text, std::string& error) const {
    const size_t limit = crossPromoConfig->MaxConfigurationBytes();
    // The size is tested here as well because text read from disk never passed the HTTP limit.
    // With a limit of 1000, 1000 bytes pass and 1001 are refused.
    if (text.size() > limit) {
        error = "longer than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    auto model = Vantreo::RemoteConfig::Model::RemoteConfigModel::Parse(text, error);
    if (!model) return std::nullopt;
    const std::string& prefix = crossPromoConfig->FeaturePrefix();
    // An empty prefix skips these checks; every key starts with an empty string, so unrelated
    // features would otherwise be parsed as cross-promotion ones.
    if (!prefix.empty()) {
        for (auto it = model->features.begin(); it != model->features.end(); ++it) {
            if (!it.key().starts_with(prefix)) continue;
            std::string featureError;
            // One bad matching feature refuses the whole document, so a partly usable one does not
            // replace the copy on disk.
            if (!RemoteConfig::Model::CrossPromoFeature::FromJson(*it, featureError)) {
                error = "feature \"" + engine::Log::Clip(it.key()) + "\": " + featureError;
                return std::nullopt;
            }
        }
    }
    return std::move(model->features);
}

std::optional<CrossPromoStorage::Features> CrossPromoStorage::ReadCache() const {
    const std::string path = CACHE_PATH();
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("CrossPromo: could not read {}", path);
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) return std::nullopt;
    std::string error;
    auto features = Validate(text, error);
    if (!features) engine::Log::Error("CrossPromo: the cached configuration {} is refused ({})", path, error);
    return features;
}

// Written beside the file and renamed over it, so a failed write never leaves half a document.
void CrossPromoStorage::WriteCache(const std::string& text) const {
    const fs::path path = CACHE_PATH();
    const fs::path temp = path.string() + ".tmp";
    std::error_code ec;
    // A folder that cannot be created shows up below as a failed write.
    fs::create_directories(path.parent_path(), ec);
    {
        // The inner block closes the stream before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test so that errors of buffered writes, such as a full disk, show in
        // the stream's state.
        out.flush();
        if (!out) {
            engine::Log::Error("CrossPromo: could not write {}", temp.string());
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // Logged before the remove, which overwrites ec.
        engine::Log::Error("CrossPromo: could not replace {}: {}", path.string(), ec.message());
        fs::remove(temp, ec);
    }
}

}  // namespace Vantreo::CrossPromo::Data
