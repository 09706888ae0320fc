/*
 * Packs four colour channels into one number: 255, 128, 0, 255 gives 0xFF8000FF.
 */
#include "services/notifications/NotificationColor.h"

#include <algorithm>

uint32_t NotificationColor::ToRgba() const {
    auto channel = [](int value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); };
    return channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | channel(a);
}
