/*
 * Declares a simulated ad SDK that is driven by calls and answers through public events. Callers
 * subscribe to the events, start the SDK, load a unit and show it after its loaded event. Events
 * are grouped by ad kind, and rewarded ads extend the full-screen group so that shared code can
 * treat both kinds alike. Queued answers refer back to the object, so it must stay at one address.
 */
#pragma once

#include "engine/core/Event.h"
#include "sdk/common/MainThreadAnswers.h"
#include "sdk/mediation/MediationSettings.h"
#include "sdk/mediation/MediationTypes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sdk {

// Stand-in for the ad mediation SDK: rewarded, interstitial and banner ads by ad unit id, with
// the lifecycle and revenue callbacks the real SDK gives. Every callback comes on the main
// thread in a later frame; outcomes, delays, failures and revenue follow its settings. It
// records what it was asked.
class MediationSdk {
public:
    using AdEvent = engine::Event<const std::string&, const MediationAdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const MediationErrorInfo&>;
    using DisplayErrorEvent = engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>;
    // The ad info may be missing.
    using RevenueEvent = engine::Event<const std::string&, const MediationAdInfo*>;

    // The events of one full-screen ad kind. A successful show raises displayed, then revenue
    // paid, and later hidden; a refused or failed one raises display failed alone.
    struct FullscreenCallbacks {
        AdEvent OnAdLoadedEvent;
        ErrorEvent OnAdLoadFailedEvent;
        AdEvent OnAdDisplayedEvent;
        DisplayErrorEvent OnAdDisplayFailedEvent;
        AdEvent OnAdClickedEvent;
        AdEvent OnAdHiddenEvent;
        RevenueEvent OnAdRevenuePaidEvent;
    };
    // Adds the reward event, which carries unit id, reward label, amount and ad info. Deriving
    // from the full-screen group lets Load and showingCallbacks_ work with either kind.
    struct RewardedCallbacks : FullscreenCallbacks {
        engine::Event<const std::string&, const std::string&, int, const MediationAdInfo&> OnAdReceivedRewardEvent;
    };
    // Banners have no displayed or hidden events; revenue paid is what follows a successful
    // ShowBanner.
    struct BannerCallbacks {
        AdEvent OnAdLoadedEvent;
        ErrorEvent OnAdLoadFailedEvent;
        AdEvent OnAdClickedEvent;
        RevenueEvent OnAdRevenuePaidEvent;
    };
    // One CreateBanner call as it was made. It is recorded before the load outcome is known, so
    // failed banners are listed too.
    struct CreatedBanner {
        std::string adUnitId;
        MediationBannerPosition position;
    };

    explicit MediationSdk(MediationSettings settings = {});
    // Queued callbacks capture this object and showingCallbacks_ points into it, so a copy would
    // refer to the wrong instance. Deleting the copy operations also leaves the class without
    // implicit moves.
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    engine::Event<> OnSdkInitializedEvent;
    RewardedCallbacks Rewarded;
    FullscreenCallbacks Interstitial;
    BannerCallbacks Banner;
    BannerCallbacks MRec;

    // The key is kept for the transport and never written to the log.
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    // Returns before the SDK is ready; wait for OnSdkInitializedEvent or poll IsInitialized. An
    // empty key logs a warning but does not stop the start.
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    void SetVerboseLogging(bool enabled) { verbose_ = enabled; }
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }

    void LoadRewardedAd(const std::string& adUnitId);
    // True from a successful load until a show uses it up, including while another ad is on
    // screen.
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position);
    // One colour is kept for all banners: the unit id is ignored and the last call wins.
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void SetCreativeDebuggerEnabled(bool enabled) { creativeDebugger_ = enabled; }
    void ShowMediationDebugger() { ++mediationDebuggerOpened_; }

    // The player taps the full-screen ad on screen, or a banner.
    void ClickShownAd();
    // Does nothing unless the banner is currently shown.
    void ClickBanner(const std::string& adUnitId);

    // What it was asked.
    MediationSettings& Settings() { return settings_; }
    // Tells whether a key was set without exposing it.
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    int InitializeCalls() const { return initializeCalls_; }
    bool VerboseLogging() const { return verbose_; }
    bool HasUserConsent() const { return hasUserConsent_; }
    bool DoNotSell() const { return doNotSell_; }
    int RewardedLoads() const { return rewardedLoads_; }
    int InterstitialLoads() const { return interstitialLoads_; }
    int RewardedShows() const { return rewardedShows_; }
    int InterstitialShows() const { return interstitialShows_; }
    const std::vector<CreatedBanner>& CreatedBanners() const { return createdBanners_; }
    // Empty until a colour is set, then four values in the order r, g, b, a; check the size before
    // indexing.
    const std::vector<float>& BannerBackground() const { return bannerBackground_; }
    bool IsBannerShown(const std::string& adUnitId) const { return shownBanners_.count(adUnitId) > 0; }
    bool CreativeDebugger() const { return creativeDebugger_; }

private:
    MediationAdInfo Info(const std::string& adUnitId, const std::string& format) const;
    void Load(FullscreenCallbacks& callbacks, std::set<std::string>& ready, const std::string& adUnitId,
              const std::string& format, bool fails);
    // Raises the event with a null info when revenueWithoutAdInfo is set, so listeners must check
    // the pointer.
    void PayRevenue(RevenueEvent& event, const std::string& adUnitId, const std::string& format);

    // Can be changed through Settings() while answers are pending. Delays and load failure flags
    // are read when a call is made, whereas loadError and a loaded ad's info are read when its
    // answer runs.
    MediationSettings settings_;
    std::string sdkKey_;
    bool initialized_ = false;
    // True between the first InitializeSdk and its answer; it stops a second start from being
    // queued.
    bool initializing_ = false;
    int initializeCalls_ = 0;
    bool verbose_ = false;
    bool hasUserConsent_ = false;
    bool doNotSell_ = false;
    bool creativeDebugger_ = false;
    int mediationDebuggerOpened_ = 0;
    int rewardedLoads_ = 0;
    int interstitialLoads_ = 0;
    int rewardedShows_ = 0;
    int interstitialShows_ = 0;
    std::set<std::string> readyRewarded_;
    std::set<std::string> readyInterstitials_;
    // Grows with successful banner loads and is not reduced by HideBanner, so shownBanners_ is a
    // subset of it.
    std::set<std::string> loadedBanners_;
    std::set<std::string> shownBanners_;
    std::vector<CreatedBanner> createdBanners_;
    std::vector<float> bannerBackground_;
    // The full-screen ad on screen: its unit and format, empty when none.
    std::string showingUnit_;
    // Keeps its last value after an ad closes, so it means something just while showingUnit_ is
    // not empty.
    std::string showingFormat_;
    // Points at Rewarded or Interstitial while an ad holds the slot, and null otherwise. It is set
    // and cleared together with showingUnit_.
    MediationSdk::FullscreenCallbacks* showingCallbacks_ = nullptr;
    // Declared last and so destroyed first, while the events and sets that queued callbacks use
    // still exist. Keep new members above it.
    MainThreadAnswers answers_;
};

}  // namespace sdk
