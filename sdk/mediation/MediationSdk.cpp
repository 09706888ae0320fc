/*
 * Plays through the life of ads by queueing delayed callbacks on answers_ and raising the matching
 * events when they run. A load puts its unit id into a ready set, and a show takes it out again,
 * so a full-screen ad needs a new load before each show. Rewarded and interstitial ads share one
 * on-screen slot, showingUnit_, and a show is refused while it is taken. Banners go through their
 * own loaded and shown sets and do not touch that slot.
 */
#include "sdk/mediation/MediationSdk.h"

#include "engine/core/Log.h"

namespace sdk {

MediationSdk::MediationSdk(MediationSettings settings) : settings_(std::move(settings)) {}

// Filled from the settings as they are at the call, so two infos for one ad can differ if the
// settings change in between. The placement field is left empty.
MediationAdInfo MediationSdk::Info(const std::string& adUnitId, const std::string& format) const {
    MediationAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = format;
    info.networkName = settings_.networkName;
    info.networkPlacement = settings_.networkPlacement;
    info.creativeIdentifier = settings_.creativeIdentifier;
    info.revenue = settings_.revenue;
    info.revenuePrecision = settings_.revenuePrecision;
    info.waterfallInfo = {{"name", "default"}, {"testName", "control"}};
    return info;
}

void MediationSdk::InitializeSdk() {
    ++initializeCalls_;
    // Calls made while starting or after the start are counted but queue nothing, so the
    // initialised event is raised once.
    if (initialized_ || initializing_) return;
    if (sdkKey_.empty()) engine::Log::Warning("Mediation SDK: started without an SDK key");
    initializing_ = true;
    answers_.After(settings_.initDelaySeconds, [this] {
        // Both flags change before the event, so a listener that asks IsInitialized gets true and
        // can load ads at once.
        initializing_ = false;
        initialized_ = true;
        OnSdkInitializedEvent.Raise();
    });
}

// The callbacks and the ready set are captured by reference, so they must outlive the queued
// answer; the callers pass members of this object. The failure flag is fixed at the call, but
// initialisation is checked when the delay ends. With the default delays, a load asked for
// together with InitializeSdk succeeds, since 0.2 s passes before 0.5 s.
void MediationSdk::Load(FullscreenCallbacks& callbacks, std::set<std::string>& ready, const std::string& adUnitId,
                        const std::string& format, bool fails) {
    answers_.After(settings_.loadDelaySeconds, [this, &callbacks, &ready, adUnitId, format, fails] {
        if (!initialized_ || fails || adUnitId.empty()) {
            // The configured error applies once the SDK is initialised, also for an empty unit id;
            // before that the code is Unspecified.
            MediationErrorInfo error{initialized_ ? settings_.loadError : MediationErrorCode::Unspecified,
                                     initialized_ ? "no ad to show" : "the SDK is not initialised"};
            callbacks.OnAdLoadFailedEvent.Raise(adUnitId, error);
            return;
        }
        // Marked ready before the event, so a listener may show the ad straight away. Loading one
        // unit twice still leaves a single ready entry.
        ready.insert(adUnitId);
        callbacks.OnAdLoadedEvent.Raise(adUnitId, Info(adUnitId, format));
    });
}

void MediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    ++rewardedLoads_;
    Load(Rewarded, readyRewarded_, adUnitId, "REWARDED", settings_.rewardedLoadFails);
}

bool MediationSdk::IsRewardedAdReady(const std::string& adUnitId) const { return readyRewarded_.count(adUnitId) > 0; }

void MediationSdk::LoadInterstitial(const std::string& adUnitId) {
    ++interstitialLoads_;
    Load(Interstitial, readyInterstitials_, adUnitId, "INTER", settings_.interstitialLoadFails);
}

bool MediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return readyInterstitials_.count(adUnitId) > 0;
}

void MediationSdk::PayRevenue(RevenueEvent& event, const std::string& adUnitId, const std::string& format) {
    if (settings_.revenueWithoutAdInfo) {
        event.Raise(adUnitId, nullptr);
        return;
    }
    // Listeners get a pointer to this local, so it is valid just for the duration of the Raise.
    const MediationAdInfo info = Info(adUnitId, format);
    event.Raise(adUnitId, &info);
}

void MediationSdk::ShowRewardedAd(const std::string& adUnitId) {
    ++rewardedShows_;
    // Captured by the display, reward and hidden callbacks, which therefore carry the same info;
    // the revenue callback builds its own through PayRevenue.
    const MediationAdInfo info = Info(adUnitId, "REWARDED");
    // An occupied slot takes precedence over a missing load in the reported code. This refusal
    // leaves the ready set alone, so a loaded ad can be shown later.
    if (!readyRewarded_.count(adUnitId) || !showingUnit_.empty()) {
        const auto code = showingUnit_.empty() ? MediationErrorCode::FullscreenAdNotReady
                                               : MediationErrorCode::FullscreenAdAlreadyShowing;
        answers_.After(0.0, [this, adUnitId, info, code] {
            Rewarded.OnAdDisplayFailedEvent.Raise(adUnitId, MediationErrorInfo{code, "cannot show"}, info);
        });
        return;
    }
    // The load is used up here, before the outcome is looked at, so a display failure costs it
    // too.
    readyRewarded_.erase(adUnitId);
    if (settings_.rewardedOutcome == MediationSettings::RewardedOutcome::DisplayFails) {
        answers_.After(0.0, [this, adUnitId, info] {
            Rewarded.OnAdDisplayFailedEvent.Raise(adUnitId, MediationErrorInfo{settings_.displayError, "display failed"},
                                                  info);
        });
        return;
    }
    // The slot is taken at the call and not when the displayed event comes, so a second show made
    // right after this one is refused. Empty can stand for no ad because Load never marks an empty
    // id ready.
    showingUnit_ = adUnitId;
    showingFormat_ = "REWARDED";
    showingCallbacks_ = &Rewarded;
    // Fixed at the show, so a later settings change does not affect this ad. ClosedEarly still
    // displays, pays revenue and hides, but gives no reward.
    const bool rewarded = settings_.rewardedOutcome == MediationSettings::RewardedOutcome::Rewarded;
    answers_.After(0.0, [this, adUnitId, info] {
        Rewarded.OnAdDisplayedEvent.Raise(adUnitId, info);
        PayRevenue(Rewarded.OnAdRevenuePaidEvent, adUnitId, "REWARDED");
    });
    answers_.After(settings_.showSeconds, [this, adUnitId, info, rewarded] {
        // The slot is freed before the events, so a listener of the reward or hidden event can
        // show the next ad. The reward comes before the hidden event.
        showingUnit_.clear();
        showingCallbacks_ = nullptr;
        if (rewarded) Rewarded.OnAdReceivedRewardEvent.Raise(adUnitId, "coins", 1, info);
        Rewarded.OnAdHiddenEvent.Raise(adUnitId, info);
    });
}

void MediationSdk::ShowInterstitial(const std::string& adUnitId) {
    ++interstitialShows_;
    const MediationAdInfo info = Info(adUnitId, "INTER");
    if (!readyInterstitials_.count(adUnitId) || !showingUnit_.empty() || settings_.interstitialDisplayFails) {
        // The configured display error is used just for a ready unit. With
        // interstitialDisplayFails set and the unit not loaded, the code is FullscreenAdNotReady
        // if the slot is free and FullscreenAdAlreadyShowing if it is taken.
        const auto code = settings_.interstitialDisplayFails && readyInterstitials_.count(adUnitId)
                              ? settings_.displayError
                              : (showingUnit_.empty() ? MediationErrorCode::FullscreenAdNotReady
                                                      : MediationErrorCode::FullscreenAdAlreadyShowing);
        // Here a refusal also uses up a loaded ad, unlike in ShowRewardedAd, so the unit must be
        // loaded again.
        readyInterstitials_.erase(adUnitId);
        answers_.After(0.0, [this, adUnitId, info, code] {
            Interstitial.OnAdDisplayFailedEvent.Raise(adUnitId, MediationErrorInfo{code, "cannot show"}, info);
        });
        return;
    }
    readyInterstitials_.erase(adUnitId);
    showingUnit_ = adUnitId;
    showingFormat_ = "INTER";
    showingCallbacks_ = &Interstitial;
    answers_.After(0.0, [this, adUnitId, info] {
        Interstitial.OnAdDisplayedEvent.Raise(adUnitId, info);
        PayRevenue(Interstitial.OnAdRevenuePaidEvent, adUnitId, "INTER");
    });
    answers_.After(settings_.showSeconds, [this, adUnitId, info] {
        showingUnit_.clear();
        showingCallbacks_ = nullptr;
        Interstitial.OnAdHiddenEvent.Raise(adUnitId, info);
    });
}

void MediationSdk::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
    createdBanners_.push_back({adUnitId, position});
    // Unlike in Load, initialisation is checked at the call, so a banner created before the SDK is
    // ready fails even if the start completes during the delay.
    const bool fails = settings_.bannerLoadFails || !initialized_;
    answers_.After(settings_.loadDelaySeconds, [this, adUnitId, fails] {
        if (fails) {
            Banner.OnAdLoadFailedEvent.Raise(adUnitId, MediationErrorInfo{settings_.loadError, "no banner"});
            return;
        }
        loadedBanners_.insert(adUnitId);
        Banner.OnAdLoadedEvent.Raise(adUnitId, Info(adUnitId, "BANNER"));
    });
}

void MediationSdk::SetBannerBackgroundColor(const std::string&, float r, float g, float b, float a) {
    bannerBackground_ = {r, g, b, a};
}

void MediationSdk::ShowBanner(const std::string& adUnitId) {
    // A banner that has not loaded is ignored, and so is one already shown, which keeps repeated
    // calls from paying twice. Hiding and showing again pays again.
    if (!loadedBanners_.count(adUnitId) || shownBanners_.count(adUnitId)) return;
    shownBanners_.insert(adUnitId);
    answers_.After(0.0, [this, adUnitId] { PayRevenue(Banner.OnAdRevenuePaidEvent, adUnitId, "BANNER"); });
}

// The unit stays in loadedBanners_, so it can be shown again without another CreateBanner.
void MediationSdk::HideBanner(const std::string& adUnitId) { shownBanners_.erase(adUnitId); }

void MediationSdk::ClickShownAd() {
    if (showingUnit_.empty() || !showingCallbacks_) return;
    showingCallbacks_->OnAdClickedEvent.Raise(showingUnit_, Info(showingUnit_, showingFormat_));
}

void MediationSdk::ClickBanner(const std::string& adUnitId) {
    if (!shownBanners_.count(adUnitId)) return;
    Banner.OnAdClickedEvent.Raise(adUnitId, Info(adUnitId, "BANNER"));
}

}  // namespace sdk
