/*
 * Registers the component and asset classes of the services layer with the engine's
 * ComponentRegistry, each under a text name. It is one flat list of calls grouped by area; no call
 * uses the result of another, and the function keeps no state of its own. Each name is the class
 * name without its namespace, so two classes that differ only by namespace would end up with the
 * same text. A new class needs its header included above and a line in the matching group.
 */
#include "services/ServicesTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "services/adpolicy/AdsChecker.h"
#include "services/adpolicy/AdvertisingManager.h"
#include "services/ads/ApplovinAdConfig.h"
#include "services/ads/ApplovinAdInstaller.h"
#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/AppsFlyerConfig.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/AppsflyerInstaller.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookInstaller.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/analytics/OrvikAdsData.h"
#include "services/analytics/OrvikAdsInstaller.h"
#include "services/crosspromo/AppsFlyerTrackerCallbacks.h"
#include "services/crosspromo/BannersManager.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/CustomAppsFlyerTrackerCallbacks.h"
#include "services/consent/ClickableLink.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GDPRSettingsButton.h"
#include "services/consent/GdprInstaller.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/OfflineCountryLimitations.h"
#include "services/consent/PrivacySettingsWindowView.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseEventsHandler.h"
#include "services/firebase/FirebaseInstaller.h"
#include "services/firebase/FirebaseManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/IdfaInstaller.h"
#include "services/uaevents/InstallReffererBridge.h"
#include "services/uaevents/UAEventsConfig.h"

// The names are plain strings that the compiler does not compare with the types, so renaming a
// class leaves its registered name unchanged until the string is edited too.
void RegisterServicesTypes() {
    using engine::ComponentRegistry;

    // ads
    ComponentRegistry::Register<Orvik::Ads::Applovin::ApplovinAdInstaller>("ApplovinAdInstaller");
    // Types whose names end in Config, Data, Settings or Limitations go through RegisterAsset and
    // the others through Register; a new type should follow the same split.
    ComponentRegistry::RegisterAsset<Orvik::Ads::Applovin::ApplovinAdConfig>("ApplovinAdConfig");

    // analytics
    ComponentRegistry::Register<Orvik::Core::OrvikAdsInstaller>("OrvikAdsInstaller");
    // Watch the capitals: this installer and AppsflyerAnalyticsManager spell the name with a small
    // f, while AppsFlyerManager and AppsFlyerConfig use a capital F. The strings follow each class
    // exactly.
    ComponentRegistry::Register<Orvik::Analytics::Appsflyer::Installers::AppsflyerInstaller>("AppsflyerInstaller");
    ComponentRegistry::Register<Orvik::Analytics::Facebook::Installers::FacebookInstaller>("FacebookInstaller");
    ComponentRegistry::Register<Orvik::Analytics::Appsflyer::AppsFlyerManager>("AppsFlyerManager");
    ComponentRegistry::Register<Orvik::Analytics::Facebook::FacebookManager>("FacebookManager");
    // Unlike the three other analytics managers below, which are in the global namespace, this one
    // needs its full qualification.
    ComponentRegistry::Register<CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts::AmplitudeAnalyticsManager>(
        "AmplitudeAnalyticsManager");
    ComponentRegistry::Register<AppsflyerAnalyticsManager>("AppsflyerAnalyticsManager");
    ComponentRegistry::Register<FacebookAnalyticsManager>("FacebookAnalyticsManager");
    ComponentRegistry::Register<FirebaseAnalyticsManager>("FirebaseAnalyticsManager");
    ComponentRegistry::RegisterAsset<Orvik::Analytics::Appsflyer::Configs::AppsFlyerConfig>("AppsFlyerConfig");
    ComponentRegistry::RegisterAsset<OrvikAdsData>("OrvikAdsData");

    // cross-promotion
    ComponentRegistry::RegisterAsset<Vantreo::CrossPromo::Configuration::CrossPromoConfig>("CrossPromoConfig");
    ComponentRegistry::Register<Vantreo::CrossPromo::CrossPromoView>("CrossPromoView");
    ComponentRegistry::Register<Managers::BannersManager>("BannersManager");
    // This class and the Custom one after it are separate types with separate names; registering
    // one does not cover the other.
    ComponentRegistry::Register<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks");
    ComponentRegistry::Register<Vantreo::CrossPromo::Analytics::CustomAppsFlyerTrackerCallbacks>(
        "CustomAppsFlyerTrackerCallbacks");
    // consent and tracking permission
    ComponentRegistry::Register<GDPR::GdprInstaller>("GdprInstaller");
    ComponentRegistry::Register<GDPR::GdprRoot>("GdprRoot");
    ComponentRegistry::Register<GDPR::GdprInterfaceView>("GdprInterfaceView");
    ComponentRegistry::Register<GDPR::PrivacySettingsWindowView>("PrivacySettingsWindowView");
    ComponentRegistry::Register<GDPR::CustomToggle>("CustomToggle");
    ComponentRegistry::Register<GDPR::ClickableLink>("ClickableLink");
    // Belongs to the consent group but is declared outside the GDPR namespace, so adding the
    // prefix here would not compile.
    ComponentRegistry::Register<GDPRSettingsButton>("GDPRSettingsButton");
    ComponentRegistry::RegisterAsset<GDPR::GdprLinksSettings>("GdprLinksSettings");
    ComponentRegistry::RegisterAsset<GDPR::OfflineCountryLimitations>("OfflineCountryLimitations");
    ComponentRegistry::Register<IDFA::Scripts::Installers::IdfaInstaller>("IdfaInstaller");

    // user-acquisition events
    ComponentRegistry::RegisterAsset<CustomPlugins::AdsAndAnalytics::OrvikAds::Configs::UAEventsConfig>("UAEventsConfig");
    // The double f is part of the class name, and the string repeats it; changing only one of them
    // would make the two differ.
    ComponentRegistry::Register<InstallReffererBridge>("InstallReffererBridge");

    // hosted backend
    ComponentRegistry::Register<FirebaseInstaller>("FirebaseInstaller");
    ComponentRegistry::Register<FirebaseManager>("FirebaseManager");
    ComponentRegistry::Register<FirebaseEventsHandler>("FirebaseEventsHandler");
    // The one asset of this group; the installer, manager and events handler above are components.
    ComponentRegistry::RegisterAsset<FirebaseConfig>("FirebaseConfig");

    // ad policy
    ComponentRegistry::Register<AdsChecker>("AdsChecker");
    ComponentRegistry::Register<AdvertisingManager>("AdvertisingManager");

    // notifications
    ComponentRegistry::Register<NotificationManager>("NotificationManager");
}
