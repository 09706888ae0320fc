/*
 * Collects device, country and session details when the scene's manager wakes, and sends game
 * events to the injected analytics service. The static LogEvent functions find the current
 * manager, let it append the standard parameters, and pass the list to Send, which turns it into a
 * dictionary. The standard values are read at the moment of the event from the statistics, the
 * player's profile and the level manager. Awake has to run before events can be sent, and Inject
 * or SetAnalytics has to supply the service; otherwise events are dropped with a warning.
 */
#include "game_data/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoData.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsType;
using Orvik::Core::Platform::Interfaces::IAnalytics;

namespace {

// Goes through the platform's wall clock rather than the system clock, so a replaced platform
// clock also sets the event times.
int64_t UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               engine::Platform::WallClock().UtcNow().time_since_epoch())
        .count();
}

}  // namespace

void AnalyticsManager::Fields(engine::FieldVisitor& v) { v.Field("zestoShopGoods", zestoShopGoods); }

void AnalyticsManager::Inject(engine::Container& container) {
    // Both services are optional here: Send checks for a missing analytics service and Awake for
    // missing geo data.
    m_analytics = container.TryResolve<IAnalytics>();
    m_geoData = container.TryResolve<Modules::Core::IpApi::Data::GeoData>();
}

void AnalyticsManager::Awake() {
    instance_ = this;
    const auto& device = engine::Platform::DeviceInfo();
    deviceModel_ = device.DeviceModel();
    operatingSystem_ = device.OperatingSystem();
    appVersion_ = engine::Application::Version();
    const engine::LocalDateTime local = engine::Platform::WallClock().LocalNow();
    // Whole seconds are enough for the format, which keeps just the local year, month and day.
    openDay_ = fmt::format("{:%Y-%m-%d}", std::chrono::floor<std::chrono::seconds>(local.time));
    openTimestamp_ = UnixMilliseconds();

    // Injected geo data wins over the code given to SetCountryCode. The result is stored before
    // the event is raised, so handlers can already read it, and being static it outlives this
    // component.
    countryCode_ = m_geoData ? m_geoData->Country : injectedCountry_;
    OnGetCountryCode.Raise(countryCode_);

    // The identifier query may take a while on a device; the answer is kept when it comes.
    std::weak_ptr<int> alive = alive_;
    // The task may run after this component is gone. It holds a weak pointer to alive_, which
    // OnDestroy resets, and touches the component's members only while that pointer is live.
    engine::MainThread::Post([this, alive] {
        if (!alive.expired()) advertisingId_ = engine::Platform::DeviceInfo().AdvertisingIdentifier();
    });

    // Handlers run before the flag below is set, so they should not rely on IsInitialized().
    OnInitialized.Raise();
    isInitialized_ = true;
}

void AnalyticsManager::OnDestroy() {
    alive_.reset();
    // A manager that has already been replaced by a newer one must not clear the newer one's
    // registration.
    if (instance_.Get() == this) {
        instance_.Reset();
        isInitialized_ = false;
    }
}

void AnalyticsManager::LogEvent(const std::string& message, std::initializer_list<CustomParameter> parameters,
                                bool isCustomSecInGame, bool isNeedStandartParameters) {
    // An initializer list cannot grow, so it is copied into a vector that the other overload can
    // extend.
    std::vector<CustomParameter> list(parameters);
    LogEvent(message, &list, isCustomSecInGame, isNeedStandartParameters);
}

void AnalyticsManager::LogEvent(const std::string& message, std::vector<CustomParameter>* parameters,
                                bool /*isCustomSecInGame*/, bool isNeedStandartParameters) {
    AnalyticsManager* manager = Instance();
    if (!manager) {
        engine::Log::Warning("Analytics event \"{}\" dropped: the game scene has no AnalyticsManager", message);
        return;
    }
    std::vector<CustomParameter> own;
    std::vector<CustomParameter>& list = parameters ? *parameters : own;
    // Standard parameters go to the end of the list. Send keeps the first value of a key, so a
    // caller that passes its own coins value overrides the standard one.
    if (isNeedStandartParameters) manager->AppendStandardParameters(list);
    manager->Send(message, list);
}

void AnalyticsManager::Send(const std::string& message, const std::vector<CustomParameter>& parameters) {
    AnalyticsParameters dictionary;
    for (const auto& parameter : parameters) {
        if (dictionary.find(parameter.key) != dictionary.end()) continue;  // the first value of a key wins
        dictionary.emplace(parameter.key, parameter.Value());
    }
    if (!m_analytics) {
        engine::Log::Warning("Analytics event \"{}\" dropped: no analytics service was injected", message);
        return;
    }
    m_analytics->CustomEvent(message, dictionary, AnalyticsType::Amplitude, true);
}

const Shop::ZestoShop::ZestoShopGoods* AnalyticsManager::Goods() {
    // Goods set in code take precedence over the asset reference. The result can be null, which
    // SkinName allows for.
    if (goodsOverride_) return goodsOverride_.get();
    return zestoShopGoods.Get();
}

std::string AnalyticsManager::SkinName(const std::string& inventoryId) {
    if (const auto* goods = Goods()) {
        for (const auto& row : goods->Goods()) {
            if (row.inventoryId == inventoryId) return row.name;
        }
    }
    // The table should hold every id the profile can hold; the id itself still tells which skin.
    return inventoryId;
}

void AnalyticsManager::AppendStandardParameters(std::vector<CustomParameter>& parameters) {
    using P = AnalyticsKeys::ParameterName;
    // Any of these sources may be missing. Without statistics there is no profile either, so the
    // names stay empty, coins stay 0 and the level number becomes 1.
    auto* statistics = StatisticsManager::Instance();
    std::shared_ptr<Profile::IUserProfileModel> profile = statistics ? statistics->UserProfileModel() : nullptr;
    std::string character;
    std::string ball;
    double coins = 0.0;
    if (profile) {
        character = SkinName(profile->CurrentSkinId());
        // Ball skins are looked up in the same goods table as character skins.
        ball = SkinName(profile->CurrentBallSkinId());
        if (auto wallet = profile->GetWallet<Shop::Impl::CoinCurrency>()) coins = wallet->Amount();
    }
    const int lastCompletedLevel = statistics ? statistics->LastCompletedLevel() : 0;
    auto* levelManager = LevelManager::Instance();
    const int lastCompletedChallenge = levelManager ? levelManager->LastCompletedChallenge() : 0;

    // A double holds whole milliseconds exactly up to 2^53, so the conversion loses nothing for
    // present-day times.
    parameters.emplace_back(P::EVENT_TIMESTAP, static_cast<double>(UnixMilliseconds()));
    parameters.emplace_back(P::CHARACTER, character);
    parameters.emplace_back(P::BALL, ball);
    // Reports the level after the last completed one: 4 completed gives 5. The challenge number
    // below is formed the same way.
    parameters.emplace_back(P::LEVEL_NUMBER, lastCompletedLevel + 1);
    parameters.emplace_back(P::COINS, coins);
    parameters.emplace_back(P::CHALLENGE_LEVEL_NUMBER, lastCompletedChallenge + 1);
}
