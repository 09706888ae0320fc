#include "services/uaevents/UAEventsConfig.h"

#include "engine/data/FieldVisitor.h"
#include "engine/platform/Application.h"

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Configs {

void UAEventsConfig::Fields(engine::FieldVisitor& v) {
    v.Field("enableUaEvents", enableUaEvents);
    v.Field("monetizationEventFirstRun", monetizationEventFirstRun);
    v.Field("devApiURL", devApiURL);
    v.Field("prodApiURL", prodApiURL);
    v.Field("androidPackageName", androidPackageName);
    v.Field("iosBundleId", iosBundleId);
    v.Field("monetizationPassword", monetizationPassword);
    v.Field("monetizationTimeoutSeconds", monetizationTimeoutSeconds);
    v.Field("monetizationMaxReplyBytes", monetizationMaxReplyBytes);
}

const std::string& UAEventsConfig::BundleId() const {
    return engine::Application::Platform() == engine::RuntimePlatform::Android ? androidPackageName : iosBundleId;
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Configs
