/*
 * Exposes the attribution settings as named data fields and picks the application id for the
 * running platform.
 */
#include "services/analytics/AppsFlyerConfig.h"

#include "engine/data/FieldVisitor.h"
#include "engine/platform/Application.h"

namespace Orvik::Analytics::Appsflyer::Configs {

const std::string& AppsFlyerConfig::ApplicationId::GetKey() const {
    // Returns a reference into this object, so the result must not be used after the config is
    // gone or the string changes.
    return engine::Application::Platform() == engine::RuntimePlatform::Android ? m_androidPackageName : m_appStoreAppId;
}

void AppsFlyerConfig::ApplicationId::Fields(engine::FieldVisitor& v) {
    v.Field("m_androidPackageName", m_androidPackageName);
    v.Field("m_appStoreAppId", m_appStoreAppId);
}

void AppsFlyerConfig::Fields(engine::FieldVisitor& v) {
    v.Field("Key", Key);
    v.Field("AppId", AppId);
    v.Field("m_isDebugging", m_isDebugging);
}

}  // namespace Orvik::Analytics::Appsflyer::Configs
