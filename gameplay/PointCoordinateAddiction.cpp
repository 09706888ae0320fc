/*
 * Exposes the offset limit and its response curve to the visitor.
 */
#include "gameplay/PointCoordinateAddiction.h"

#include "gameplay/CurveField.h"

void PointCoordinateAddiction::Fields(engine::FieldVisitor& v) {
    v.Field("maxOffset", maxOffset);
    CurveField(v, "curve", curve);
}
