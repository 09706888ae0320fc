/*
 * Passes the three start-up settings to the visitor, each under its own member name.
 */
#include "services/firebase/FirebaseConfig.h"

#include "engine/data/FieldVisitor.h"

void FirebaseConfig::Fields(engine::FieldVisitor& v) {
    v.Field("m_isRemoteConfigEnable", m_isRemoteConfigEnable);
    v.Field("m_waitRemotesTimeout", m_waitRemotesTimeout);
    v.Field("GroupIdKey", GroupIdKey);
}
