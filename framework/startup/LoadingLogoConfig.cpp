/*
 * Exposes the branding switch to the field visitor; CoreLoader reads it through the accessors.
 */
#include "framework/startup/LoadingLogoConfig.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Modules::Core::Loading {

void LoadingLogoConfig::Fields(engine::FieldVisitor& v) { v.Field("m_useVantreoLoadings", m_useVantreoLoadings); }

}  // namespace Orvik::Modules::Core::Loading
