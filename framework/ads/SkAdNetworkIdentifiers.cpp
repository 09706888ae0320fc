/*
 * Hands the identifier list to the field visitor under the name "Identifiers".
 */
#include "framework/ads/SkAdNetworkIdentifiers.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Core::Ads {

void SkAdNetworkIdentifiers::Fields(engine::FieldVisitor& v) { v.Field("Identifiers", Identifiers); }

}  // namespace Orvik::Core::Ads
