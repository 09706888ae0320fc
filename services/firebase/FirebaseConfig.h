#pragma once

#include "engine/data/Asset.h"

#include <string>

// Settings of the hosted-backend start-up (content/Resources/Firebase/FirebaseConfig.asset).
class FirebaseConfig : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;

    bool IsRemoteConfigEnable() const { return m_isRemoteConfigEnable; }
    float WaitRemotesTimeout() const { return m_waitRemotesTimeout; }

    bool m_isRemoteConfigEnable = true;
    float m_waitRemotesTimeout = 10.f;
    // The remote key of the player's A/B group.
    std::string GroupIdKey = "group_id";
};
