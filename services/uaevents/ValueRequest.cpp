#include "services/uaevents/ValueRequest.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/BodyExcerpt.h"
#include "engine/platform/HttpClient.h"
#include "services/uaevents/MetaValueDecrypter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization {
namespace {

// The member named `name`, matched without regard to case.
const nlohmann::json* Member(const nlohmann::json& object, const std::string& name) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &*it;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> ValueRequest::ReadReply(const std::string& body, const std::string& password,
                                                   std::string& error) {
    std::string parseError;
    const auto parsed = engine::JsonText::TryParse(body, "monetization-value reply", parseError);
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "the reply is not a JSON object" : "the reply is " + parseError;
        return std::nullopt;
    }
    const nlohmann::json& reply = *parsed;
    const nlohmann::json* status = Member(reply, "Status");
    if (!status || !status->is_boolean() || !status->get<bool>()) {
        error = "the reply's Status is not true";
        return std::nullopt;
    }
    const nlohmann::json* data = Member(reply, "Data");
    const nlohmann::json* info = data && data->is_object() ? Member(*data, "info") : nullptr;
    if (!info || !info->is_string()) {
        error = "the reply holds no text Data.info";
        return std::nullopt;
    }
    MetaValueDecrypter decrypter(info->get<std::string>(), password);
    if (!decrypter.Succeeded()) {
        error = decrypter.Error();
        return std::nullopt;
    }
    return decrypter.Result();
}

void ValueRequest::SendRequest(std::function<void(bool)> answer) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = m_url;
    request.timeoutSeconds = timeoutSeconds_;
    request.maxBodyBytes = maxReplyBytes_;
    auto self = shared_from_this();
    engine::HttpClient::Send(std::move(request), [self, answer = std::move(answer)](const engine::HttpResponse& response) {
        bool ok = false;
        if (response.IsSuccess()) {
            std::string error;
            self->m_result = ReadReply(response.body, self->password_, error);
            ok = self->m_result.has_value();
            if (!ok)
                engine::Log::Error("ValueRequest: the monetization-value service's reply is not used: {} ({})", error,
                                   engine::BodyExcerpt(response.body));
        } else if (response.bodyTooLarge) {
            engine::Log::Error("ValueRequest: the monetization-value service's reply is longer than {} bytes; refused",
                               self->maxReplyBytes_);
        } else if (response.statusCode >= 400) {
            engine::Log::Error("ValueRequest: the monetization-value service answered status {}", response.statusCode);
        } else if (response.result == engine::HttpResult::Timeout || response.result == engine::HttpResult::ProtocolError) {
            engine::Log::Error("ValueRequest: the monetization-value service's reply is refused: {}",
                               engine::Log::Clip(response.error, 120));
        } else {
            engine::Log::Warning("ValueRequest: no answer from the monetization-value service: {}",
                                 engine::Log::Clip(response.error, 120));
        }
        if (answer) answer(ok);
    });
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization
