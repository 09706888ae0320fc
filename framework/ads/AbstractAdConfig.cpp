/*
 * Describes the ad settings twice: once by member name for field visitors, and once by remote key
 * for the remote configuration. Both lists point at the same members, so an overridden value is
 * what the getters then return. A new setting needs an entry in each list if it is to be both
 * visited and overridable.
 */
#include "framework/ads/AbstractAdConfig.h"

#include "engine/data/FieldVisitor.h"
#include "framework/remote_config/RemoteBoolField.h"
#include "framework/remote_config/RemoteEnumField.h"
#include "framework/remote_config/RemoteFloatField.h"
#include "framework/remote_config/RemoteIntField.h"

namespace Orvik::Core::Ads {

using namespace RemoteConfigs;
using namespace RemoteConfigs::Attributes;

void AbstractAdConfig::Fields(engine::FieldVisitor& v) {
    v.Field("m_interstitialTimeout", m_interstitialTimeout);
    v.Field("m_adsInterLoadTimeout", m_adsInterLoadTimeout);
    v.Field("m_adsBannerLoadTimeout", m_adsBannerLoadTimeout);
    v.Field("m_enabledInterNeededEvent", m_enabledInterNeededEvent);
    v.Field("m_interstitialReloadTimeoutSec", m_interstitialReloadTimeoutSec);
    v.Field("m_interstitialReloadMaxAttempts", m_interstitialReloadMaxAttempts);
    v.Field("m_enableBannerOnStart", m_enableBannerOnStart);
    // The name list follows the enum's numeric values: Top is 1 and Bottom is 2, so index 0 needs
    // an empty placeholder.
    v.Field("m_bannerPosition", m_bannerPosition, {"", "Top", "Bottom"});
}

// Appends this class's fields to out and then lets the base add its own; whatever out already
// holds is kept.
void AbstractAdConfig::CollectRemoteFields(std::vector<RemoteFieldInfo>& out) const {
    // Built once, on the first call, and shared by all instances. That works because the entries
    // hold pointers to members, not values of one object. Keys do not always mirror the member
    // name: m_interstitialReloadTimeoutSec is read from "interstitial_reload_timeout", and the
    // banner position is matched by the names "Top" and "Bottom".
    static const std::vector<RemoteFieldInfo> fields = {
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_interstitialTimeout,
                            std::make_shared<const RemoteFloatField>("interstitial_timeout")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_adsInterLoadTimeout,
                            std::make_shared<const RemoteFloatField>("ads_inter_load_timeout")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_adsBannerLoadTimeout,
                            std::make_shared<const RemoteFloatField>("ads_banner_load_timeout")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_enabledInterNeededEvent,
                            std::make_shared<const RemoteBoolField>("enabled_inter_needed_event")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_interstitialReloadTimeoutSec,
                            std::make_shared<const RemoteIntField>("interstitial_reload_timeout")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_interstitialReloadMaxAttempts,
                            std::make_shared<const RemoteIntField>("interstitial_reload_max_attempts")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_enableBannerOnStart,
                            std::make_shared<const RemoteBoolField>("enable_banner_on_start")),
        RemoteFieldInfo::Of("AbstractAdConfig", &AbstractAdConfig::m_bannerPosition,
                            std::make_shared<const RemoteEnumField<BannerPosition>>(
                                "banner_position", std::vector<std::pair<std::string, BannerPosition>>{
                                                       {"Top", BannerPosition::Top}, {"Bottom", BannerPosition::Bottom}})),
    };
    out.insert(out.end(), fields.begin(), fields.end());
    RemoteConfig::CollectRemoteFields(out);
}

}  // namespace Orvik::Core::Ads
