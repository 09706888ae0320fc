#pragma once

#include <string>
#include <string_view>

namespace Integration::RemoteConfig {

// The game's remotely tunable values. Each member is one remote key of the same name; the
// initialisers are the defaults pushed to the remote configuration before the fetch.
class RemoteConfig {
public:
    float MinTimeInterstitialForStart = 30.f;
    float MinTimeBetweenAds = 30.f;
    int MinGameBetweenAds = 3;
    int MinLevelForBanner = 2;
    int MinLevelsForInterstitial = 4;
    int LevelsBetweenPrize = 2;
    int IsMapOnStart = 0;
    int IsEmoji = 0;
    int MinStageForRevive = 3;
    std::string TestGroup;
    int MinLevelsForInstagramPromote = 3;
    int NotificationDelay = 20;
    int GroupNumberForPush = 0;
    int MinLevelForRateUs = 3;
    bool IsBannerEnabled = true;
    std::string CrossPromoFeature;
    std::string BannerType = "crossPromo";

    // Calls fn(name, member) for every option in declaration order; stands in for the
    // property list the options monitor walks.
    template <class Fn>
    void ForEachProperty(Fn&& fn) {
        fn(std::string_view("MinTimeInterstitialForStart"), MinTimeInterstitialForStart);
        fn(std::string_view("MinTimeBetweenAds"), MinTimeBetweenAds);
        fn(std::string_view("MinGameBetweenAds"), MinGameBetweenAds);
        fn(std::string_view("MinLevelForBanner"), MinLevelForBanner);
        fn(std::string_view("MinLevelsForInterstitial"), MinLevelsForInterstitial);
        fn(std::string_view("LevelsBetweenPrize"), LevelsBetweenPrize);
        fn(std::string_view("IsMapOnStart"), IsMapOnStart);
        fn(std::string_view("IsEmoji"), IsEmoji);
        fn(std::string_view("MinStageForRevive"), MinStageForRevive);
        fn(std::string_view("TestGroup"), TestGroup);
        fn(std::string_view("MinLevelsForInstagramPromote"), MinLevelsForInstagramPromote);
        fn(std::string_view("NotificationDelay"), NotificationDelay);
        fn(std::string_view("GroupNumberForPush"), GroupNumberForPush);
        fn(std::string_view("MinLevelForRateUs"), MinLevelForRateUs);
        fn(std::string_view("IsBannerEnabled"), IsBannerEnabled);
        fn(std::string_view("CrossPromoFeature"), CrossPromoFeature);
        fn(std::string_view("BannerType"), BannerType);
    }
};

}  // namespace Integration::RemoteConfig
