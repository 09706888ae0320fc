#pragma once

#include "engine/data/FieldVisitor.h"

#include <cstdint>

// A colour of 8 bits per channel, as the notification service takes it.
struct NotificationColor {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;

    void Fields(engine::FieldVisitor& v) {
        v.Field("r", r);
        v.Field("g", g);
        v.Field("b", b);
        v.Field("a", a);
    }
    // Red in the top byte, alpha in the lowest; channels outside 0 to 255 are clamped.
    uint32_t ToRgba() const;
};
