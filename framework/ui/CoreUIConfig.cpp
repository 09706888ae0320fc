/*
 * Exposes the notification lifetime, 2 by default, to the field visitor by name.
 */
#include "framework/ui/CoreUIConfig.h"

#include "engine/data/FieldVisitor.h"

namespace Orvik::Core::UI {

void CoreUIConfig::Fields(engine::FieldVisitor& v) { v.Field("NotificationLifeTimeSeconds", NotificationLifeTimeSeconds); }

}  // namespace Orvik::Core::UI
