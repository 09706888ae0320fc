/*
 * Decides when an interstitial is tried and when the bottom banner is switched on. Creating a
 * level raises a counter, completing one leads to an attempt after a short delay, and a restart
 * leads to one at once. An attempt compares the player's progress from the statistics with
 * thresholds from the remote config. The banner is only requested here; AdvertisingManager shows
 * it.
 */
#include "services/adpolicy/AdsChecker.h"

#include "gameplay/SoundManger.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "framework/ads/IAds.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "services/adpolicy/AdvertisingManager.h"
#include "ui/screens/UiManager.h"

void AdsChecker::Fields(engine::FieldVisitor& v) { v.Field("timeToShowEnd", timeToShowEnd); }

void AdsChecker::Inject(engine::Container& container) {
    if (!m_ads) m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void AdsChecker::Awake() {
    subscriptions_.push_back(LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) { ++gameNumber; }));
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType) { StartRoutine(ShowAfterLevel()); }));
    subscriptions_.push_back(UiManager::OnRestart.Subscribe([this] { TryShowInterstitial(); }));
}

void AdsChecker::Start() {
    if (Managers::RemoteConfigManager::IsInitialized()) {
        CheckStartBanner();
        return;
    }
    // The check needs loaded options, so it waits for them here. The handler drops its own
    // subscription first, so a repeated event can't run the check twice.
    remoteOptions_ = Managers::RemoteConfigManager::Instance().OnInitialized.Subscribe([this] {
        remoteOptions_.Unsubscribe();
        CheckStartBanner();
    });
}

void AdsChecker::OnDestroy() {
    subscriptions_.clear();
    remoteOptions_.Unsubscribe();
}

// Progress and options are read after the wait, so they are the values of that moment, not those
// at level completion.
engine::Routine AdsChecker::ShowAfterLevel() {
    co_await engine::Seconds{timeToShowEnd};
    TryShowInterstitial();
}

// The limit is inclusive: with MinLevelForRateUs at 5, a last completed level of 5 is still inside
// the period and 6 ends it. Without statistics there is no grace period.
bool AdsChecker::IsAdsGracePeriod() const {
    const StatisticsManager* statistics = StatisticsManager::Instance();
    if (!statistics || !statistics->IsRateUsUpdatedUser()) return false;
    return statistics->LastCompletedLevelAfterRateUsUpdate() <=
           Managers::RemoteConfigManager::Instance().CurrentConfig().MinLevelForRateUs;
}

void AdsChecker::TryShowInterstitial() {
    if (IsAdsGracePeriod()) return;
    const StatisticsManager* statistics = StatisticsManager::Instance();
    if (!statistics) {
        engine::Log::Error("AdsChecker: no statistics; no interstitial is tried");
        return;
    }
    const auto& options = Managers::RemoteConfigManager::Instance().CurrentConfig();
    const int level = statistics->LastCompletedLevel();
    // The + 1 counts the level after the last completed one: with a minimum of 3, having completed
    // level 2 is enough.
    if (m_ads && level + 1 >= options.MinLevelsForInterstitial) {
        if (m_ads->ShowInterstitial(nullptr, nullptr, kPlacement)) {
            StopSounds();
        } else if (gameNumber >= options.MinGameBetweenAds) {
            StopSounds();
            m_ads->StopInterstitialCooldown();
            m_ads->ShowInterstitial(nullptr, nullptr, kPlacement);
            gameNumber = 0;
        }
    }
    if (options.IsBannerEnabled && level + 1 >= options.MinLevelForBanner) {
        if (AdvertisingManager* banner = AdvertisingManager::Instance()) {
            banner->isNeedShowBanner = true;
            banner->ShowBanner();
        }
    }
}

void AdsChecker::StopSounds() {
    SoundManger* sounds = SoundManger::Instance();
    if (!sounds) return;
    sounds->Stop(true);
    sounds->Stop(false);
}

void AdsChecker::CheckStartBanner() {
    if (IsAdsGracePeriod()) return;
    const auto& options = Managers::RemoteConfigManager::Instance().CurrentConfig();
    if (!options.IsBannerEnabled) return;
    const StatisticsManager* statistics = StatisticsManager::Instance();
    if (!statistics || statistics->LastCompletedLevel() < options.MinLevelForBanner) return;
    if (AdvertisingManager* banner = AdvertisingManager::Instance()) {
        banner->isNeedShowBanner = true;
        banner->ShowBanner();
    }
}
