/*
 * Gives the effective time-out of one try, where a value set in code wins over the whole-second
 * field, and shows a visitor the four stored fields but not that override.
 */
#include "framework/geo/IpApiConfig.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Modules::Core::IpApi {

double IpApiConfig::RequestTimeoutSeconds() const {
    return timeoutOverride_ ? *timeoutOverride_ : static_cast<double>(m_requestTimeout);
}

void IpApiConfig::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("geoApi_url", geoApi_url);
    visitor.Field("m_requestTimeout", m_requestTimeout);
    visitor.Field("m_requestTryCount", m_requestTryCount);
    visitor.Field("m_maxReplyBytes", m_maxReplyBytes);
}

}  // namespace Orvik::Modules::Core::IpApi
