/*
 * Exposes the pool key to the visitor as "Name".
 */
#include "gameplay/PoolObject.h"

#include "engine/data/FieldVisitor.h"

void PoolObject::Fields(engine::FieldVisitor& v) { v.Field("Name", name_); }
