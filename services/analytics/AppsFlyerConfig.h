#pragma once

#include "engine/data/Asset.h"
#include "framework/ads/CrossPlatformKey.h"

#include <string>

namespace Orvik::Analytics::Appsflyer::Configs {

// Settings of the attribution service (content/Resources/Analytics/AppsFlyerConfig.asset): the
// developer key per platform and the application id. The keys are never written to the log.
class AppsFlyerConfig : public engine::Asset {
public:
    struct ApplicationId {
        std::string m_androidPackageName;
        std::string m_appStoreAppId;

        // The package name on Android, the store id otherwise.
        const std::string& GetKey() const;
        void Fields(engine::FieldVisitor& v);
    };

    void Fields(engine::FieldVisitor& v) override;
    bool IsDebugging() const { return m_isDebugging; }

    Orvik::Core::Ads::CrossPlatformKey Key;
    ApplicationId AppId;
    bool m_isDebugging = false;
};

}  // namespace Orvik::Analytics::Appsflyer::Configs
