/*
 * Picks one of two stored keys by the running platform and exposes both to field visitors.
 */
#include "framework/ads/CrossPlatformKey.h"

#include "engine/data/FieldVisitor.h"
#include "engine/platform/Application.h"

namespace Orvik::Core::Ads {

// Returns a reference into this object, so it must not outlive it.
const std::string& CrossPlatformKey::GetKey() const {
    return engine::Application::Platform() == engine::RuntimePlatform::Android ? m_androidKey : m_iosKey;
}

void CrossPlatformKey::Fields(engine::FieldVisitor& v) {
    v.Field("m_androidKey", m_androidKey);
    v.Field("m_iosKey", m_iosKey);
}

}  // namespace Orvik::Core::Ads
