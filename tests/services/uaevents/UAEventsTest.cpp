// User-acquisition milestones across restarts, the monetization value against a loopback
// service whose replies the test encrypts with OpenSSL, and the install referrer.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "framework/geo/GeoData.h"
#include "framework/storage/PersistentTypes.h"
#include "framework/storage/Storage.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/installreferrer/InstallReferrer.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerConfig.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/uaevents/AnalyticsData.h"
#include "services/uaevents/InstallReffererBridge.h"
#include "services/uaevents/MetaValueDecrypter.h"
#include "services/uaevents/UAEventsConfig.h"
#include "services/uaevents/UAEventsController.h"
#include "services/uaevents/ValueRequest.h"

#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using CustomPlugins::AdsAndAnalytics::OrvikAds::AnalyticsData;
using CustomPlugins::AdsAndAnalytics::OrvikAds::UAEventsController;
using CustomPlugins::AdsAndAnalytics::OrvikAds::Configs::UAEventsConfig;
using CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization::MetaValueDecrypter;
using CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization::ValueRequest;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;
using namespace std::chrono_literals;

// Sixteen characters, because AES-128 takes a 16-byte key and Encrypt passes these bytes to the
// cipher as they are.
constexpr const char* kPassword = "K7tP4nU9uT3zH1mJ";

std::string Base64(const std::string& bytes) {
    // Base64 writes 4 characters for each started group of 3 bytes, and EVP_EncodeBlock adds a
    // terminating zero. For 32 bytes that is 4 * 11 + 1 = 45, cut back to the 44 characters it
    // returns.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// IV followed by the AES-128-CBC cipher text of `plain`, as the service sends it.
std::string Encrypt(const std::string& plain, const std::string& key) {
    unsigned char iv[16];
    // A fresh IV makes two encryptions of the same text differ, so tests compare the decrypted
    // value and not the cipher text.
    RAND_bytes(iv, sizeof iv);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::string out(reinterpret_cast<const char*>(iv), 16);
    // CBC padding adds at most one 16-byte block, so 32 spare bytes are more than enough.
    std::vector<unsigned char> cipher(plain.size() + 32);
    int length = 0, finalLength = 0;
    // OpenSSL reads 16 bytes from the key pointer without being told a length, so key must hold at
    // least 16 characters.
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
    EVP_EncryptUpdate(ctx, cipher.data(), &length, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    // Writes the padded last block behind what the update produced. For "0.0123" the update writes
    // nothing and this call writes 16 bytes, so the result with its IV is 32 bytes long.
    EVP_EncryptFinal_ex(ctx, cipher.data() + length, &finalLength);
    EVP_CIPHER_CTX_free(ctx);
    out.append(reinterpret_cast<const char*>(cipher.data()), static_cast<size_t>(length + finalLength));
    return out;
}

// The text goes into the JSON without escaping, so it must contain no quote or backslash. Base64
// text meets that.
std::string Reply(const std::string& info) {
    return R"({"Status": true, "Data": {"info": ")" + info + R"("}})";
}

// The monetization-value service on loopback: one reply for every GET of /value.
class ValueServer {
public:
    // The route is registered and the port bound before the thread starts listening, and the
    // constructor returns only once the server runs. Url can therefore be used as soon as the
    // object exists.
    explicit ValueServer(std::string body) : body_(std::move(body)) {
        server_.Get("/value", [this](const httplib::Request& request, httplib::Response& response) {
            // Runs on the server's threads while the test runs on its own, so the recorded
            // requests are guarded by the mutex.
            std::lock_guard lock(mutex);
            // The raw target shows how the query was encoded, and the parsed parameter below shows
            // what a server reads from it.
            targets.push_back(request.target);
            mediaSources.push_back(request.get_param_value("mediaSource"));
            response.set_content(body_, "application/json");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // The listening thread returns only after stop, so joining first would block for good.
    ~ValueServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/value"; }
    size_t Hits() {
        std::lock_guard lock(mutex);
        return targets.size();
    }

    std::mutex mutex;
    std::vector<std::string> targets;
    std::vector<std::string> mediaSources;

private:
    std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

long CountOf(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

class RecordingAds : public Modules::Core::Scripts::OrvikAdsSimulator {};

// A sink for one flag whose service is always ready.
class RecordingSink : public Orvik::Ads::AnalyticsManager {
public:
    // The fixture switches its second sink to Appsflyer, so a test can tell which service an event
    // was routed to.
    Flags flag = Flags::Amplitude;
    Flags AnalyticsType() const override { return flag; }
    bool IsInitialized() const override { return true; }
    std::vector<std::pair<std::string, Parameters>> sent;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : sent) out.push_back(e.first);
        return out;
    }

protected:
    void SendEvent(const std::string& name, const Parameters& parameters) override { sent.emplace_back(name, parameters); }
};

class UAEventsTest : public ::testing::Test {
protected:
    // The preferences, the wall clock, the platform and the install-referrer plugin are
    // process-wide, so they are set before a controller is made. The two sinks split the events:
    // amplitude takes the general analytics and ua those meant for attribution.
    UAEventsTest() : engine(clock), scene(&engine.CreateScene("game")) {
        engine::PlayerPrefs::SetBackend(prefs);
        engine::Platform::SetWallClock(wall);
        Orvik::Storage::PersistentTypes::Register<AnalyticsData>();
        config->androidPackageName = "com.vantreo.zestorun";
        config->iosBundleId = "com.vantreo.zestorun";
        config->monetizationPassword = kPassword;
        amplitude = scene->CreateGameObject("Amplitude")->AddComponent<RecordingSink>();
        ua = scene->CreateGameObject("Attribution")->AddComponent<RecordingSink>();
        ua->flag = AnalyticsType::Appsflyer;
        Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
        InstallReffererBridge::SetPlugin(referrer);
    }
    // Undoes the platform, clock and preferences set for the test, so that the next one does not
    // run as Android or on this clock.
    ~UAEventsTest() override {
        engine::Application::Reset();
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    OrvikAdsAnalytics& Hub() { return *OrvikAdsAnalytics::Instance(); }

    // One start of the game: a new controller over the same preferences, its loading step run.
    std::shared_ptr<UAEventsController> Start() {
        // The old controller has to leave first. Otherwise it would go on reacting to ad and pause
        // events beside the new one, and milestones would be counted twice.
        if (controller) controller->Dispose();
        controller = std::make_shared<UAEventsController>();
        // The preferences and the storage object are the same as before, so the new controller
        // finds the record left by the earlier start. That is what makes this a restart and not a
        // new installation.
        controller->SetDependencies(ads, geo, config, appsFlyer, storage, OrvikAdsAnalytics::Instance(), attribution);
        controller->Initialize();
        controller->Init();
        return controller;
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            engine.Step(0.05f);
            // Engine time passes only through Step, while worker and server threads need real
            // time. The short sleep gives them some in each frame.
            std::this_thread::sleep_for(1ms);
        }
    }
    // Steps frames until `done` holds; the loopback replies come in real time.
    template <class Done>
    void FramesUntil(Done done) {
        const auto start = std::chrono::steady_clock::now();
        // Gives up after 10 s of real time without reporting it, so the caller has to check the
        // outcome itself.
        while (!done() && std::chrono::steady_clock::now() - start < 10s) {
            engine.Step(0.05f);
            std::this_thread::sleep_for(2ms);
        }
        // A few more frames, so that a wrongly repeated event or request would show up in the
        // checks that follow.
        Frames(0.2);
    }
    std::vector<std::string> AllNames() const {
        // The names are grouped by sink and not by time: first those of amplitude, then those of
        // ua with their prefix. An expected list has to follow that order.
        std::vector<std::string> out = amplitude->Names();
        for (auto& n : ua->Names()) out.push_back("ua:" + n);
        return out;
    }
    // The attribution manager, answering with `conversion` after start.
    void MakeAttributionManager(nlohmann::json conversion) {
        sdk::AttributionSettings settings;
        settings.conversionData = std::move(conversion);
        settings.conversionDelaySeconds = 0.2;
        // Replaces the default attribution object and fills appsFlyer. Start hands both to the
        // controller, so this function has to be called before Start.
        attribution = std::make_shared<sdk::Attribution>(settings);
        // Lasts until the function returns, so the manager has its SDK and config before its
        // lifecycle begins.
        engine::LifecycleSuspension building;
        auto* manager = scene->CreateGameObject("AppsFlyerManager")->AddComponent<Orvik::Analytics::Appsflyer::AppsFlyerManager>();
        manager->SetSdk(attribution);
        manager->SetConfig(std::make_shared<Orvik::Analytics::Appsflyer::Configs::AppsFlyerConfig>());
        // Refers to the component without owning it; the scene object remains the owner.
        appsFlyer = std::shared_ptr<Orvik::Analytics::Appsflyer::AppsFlyerManager>(std::shared_ptr<void>(), manager);
    }

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    // Starts at 15:00 UTC on 10 March 2026, so advancing by 9 hours or more reaches a new calendar
    // day.
    std::shared_ptr<engine::ManualWallClock> wall =
        std::make_shared<engine::ManualWallClock>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 15h);
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    RecordingSink* amplitude = nullptr;
    RecordingSink* ua = nullptr;
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geo = std::make_shared<Modules::Core::IpApi::Data::GeoData>();
    std::shared_ptr<UAEventsConfig> config = std::make_shared<UAEventsConfig>();
    std::shared_ptr<Orvik::Analytics::Appsflyer::AppsFlyerManager> appsFlyer;
    std::shared_ptr<Orvik::Storage::IStorage> storage = std::make_shared<Orvik::Storage::Storage>();
    std::shared_ptr<sdk::Attribution> attribution = std::make_shared<sdk::Attribution>();
    std::shared_ptr<sdk::InstallReferrer> referrer = std::make_shared<sdk::InstallReferrer>();
    std::shared_ptr<UAEventsController> controller;
};

TEST_F(UAEventsTest, TheFirstStartSendsTheInstallOnceWithTheTokenKeptOutOfTheLog) {
    engine::ScopedLogCapture log;
    engine::PlayerPrefs::SetString("firebase_device_token", "secret-device-token");
    Start();
    Frames(0.2);
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"bi_install", "ua:sessions_start_1", "ua:day_1_session"}));
    const auto& install = amplitude->sent.front().second;
    EXPECT_EQ(install.at("appsflyer_device_id"), "stand-in-attribution-id");
    EXPECT_EQ(install.at("firebase_device_token"), "secret-device-token");
    // The token belongs in the event's parameters but not in the log, where the redaction mark
    // checked below takes its place.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "secret-device-token"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "<redacted>"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Error on get ios attribution, json string:  the install referrer is not available"))
        << "off Android the referrer answers that it is not available, and no store-ad event goes out";

    // Two hours later it is still the same day, and the install is already on record, so the
    // second start must not send it again.
    wall->Advance(2h);
    Start();
    Frames(0.2);
    EXPECT_EQ(CountOf(amplitude->Names(), "bi_install"), 1);
}

TEST_F(UAEventsTest, OnAndroidTheStoreAdAttributionFollowsTheInstall) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    referrer->Settings().answer = R"({"referrer":"utm_source=store"})";
    // The answer comes 0.1 s after it is asked for, within the 0.3 s of frames below, so the
    // store-ad event follows the install in the list.
    referrer->Settings().answerDelaySeconds = 0.1;
    Start();
    Frames(0.3);
    ASSERT_EQ(amplitude->Names(), (std::vector<std::string>{"bi_install", "bi_install_aso"}));
    EXPECT_EQ(amplitude->sent[1].second.at("store_ad_json"), R"({"referrer":"utm_source=store"})");
    EXPECT_EQ(referrer->Context(), engine::Application::Identifier());
}

TEST_F(UAEventsTest, SessionMilestonesAreSentOnceEachAcrossRestarts) {
    std::vector<std::string> milestones;
    // Twelve starts go past the last expected milestone at 10, so the sessions without one (2, 4,
    // 6 to 9, 11 and 12) are covered too.
    for (int session = 1; session <= 12; ++session) {
        ua->sent.clear();
        Start();
        for (auto& name : ua->Names()) {
            // rfind with position 0 matches only at the start of the name, so other attribution
            // events, such as the daily session, are left out.
            if (name.rfind("sessions_start_", 0) == 0) milestones.push_back(std::to_string(session) + ":" + name);
        }
        wall->Advance(10min);
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"1:sessions_start_1", "3:sessions_start_3", "5:sessions_start_5",
                                                    "10:sessions_start_10"}));
}

TEST_F(UAEventsTest, DayOneRetentionComesOnceAtTwentyFourWholeHours) {
    Start();
    // Now 14:59 on 11 March: a new calendar day but one minute short of 24 hours. The start below
    // therefore sends the daily session but not the retention event.
    wall->Advance(23h + 59min);
    ua->sent.clear();
    Start();
    EXPECT_EQ(CountOf(ua->Names(), "day_1_retention"), 0);
    wall->Advance(1min);
    // The minute just added completes 24 hours, and this time the check comes from resuming the
    // game, not from a start. The second resume, with no pause before it, must not send the event
    // again.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(CountOf(ua->Names(), "day_1_retention"), 1);
    EXPECT_EQ(CountOf(ua->Names(), "day_1_session"), 1) << "a new calendar day";
}

TEST_F(UAEventsTest, AnUnreadableRecordStartsAgainFromToday) {
    engine::ScopedLogCapture log;
    // The text breaks off inside the object, so it is not valid JSON, and its date is a number
    // besides.
    engine::PlayerPrefs::SetString("AnalyticsData", "{\"m_firstLaunch\": 7, \"m_sessionsCount\": ");
    Start();
    EXPECT_EQ(CountOf(ua->Names(), "day_1_retention"), 0)
        << "a zero first-launch date would make the installation look years old";
    EXPECT_EQ(controller->Data->m_sessionsCount, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "unreadable"));
    // The unreadable record is replaced in the preferences too, so the next start reads a valid
    // first-launch date.
    const auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("AnalyticsData"));
    EXPECT_EQ(stored["m_firstLaunch"], "2026-03-10T15:00:00Z");
    EXPECT_EQ(stored["m_sessionsCount"], 1);
}

TEST_F(UAEventsTest, WatchedAdMilestonesRunToOneHundred) {
    Start();
    ua->sent.clear();
    for (int i = 0; i < 120; ++i) {
        // The two ad kinds alternate but feed one counter. The first ad is a rewarded video and
        // still sends ad_performed_inter_1, and the hundredth is an interstitial. The twenty after
        // it show that no milestone follows 100.
        if (i % 2) ads->EventInterstitialAdClosed.Raise();
        else ads->EventRewardedVideoAdRewarded.Raise();
    }
    EXPECT_EQ(ua->Names(), (std::vector<std::string>{"ad_performed_inter_1", "ad_performed_inter_3", "ad_performed_inter_5",
                                                     "ad_performed_inter_7", "ad_performed_inter_10", "ad_performed_inter_30",
                                                     "ad_performed_inter_50", "ad_performed_inter_100"}));
    EXPECT_EQ(controller->Data->m_watchedAdsCount, 120);
}

TEST_F(UAEventsTest, EventsWithDefaultParametersCarryTheSessionUntilTheControllerLeaves) {
    Start();
    // The second start makes this session 2, the id expected in the event below.
    Start();
    // The last argument asks for the default parameters. The controller supplies them only until
    // Dispose, after which the same call goes out without a session id.
    Hub().CustomEvent("level_start", {}, AnalyticsType::Amplitude, true);
    ASSERT_FALSE(amplitude->sent.empty());
    EXPECT_EQ(amplitude->sent.back().second.at("session_inhouse_id"), 2);
    EXPECT_EQ(amplitude->sent.back().second.at("is_online_session"), true);
    controller->Dispose();
    Hub().CustomEvent("level_start", {}, AnalyticsType::Amplitude, true);
    EXPECT_EQ(amplitude->sent.back().second.count("session_inhouse_id"), 0u);
}

TEST_F(UAEventsTest, TheMonetizationValueIsDecryptedSentOnceAndItsQueryIsEncoded) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Keeps the store-ad event out of this test, so the value event can be checked as the last one
    // in the amplitude list.
    referrer->Settings().neverAnswers = true;
    ValueServer server(Reply(Base64(Encrypt("0.0123", kPassword))));
    config->prodApiURL = server.Url();
    geo->Country = "DE";
    MakeAttributionManager({{"media_source", "paid & social media"}});
    Start();
    FramesUntil([this] { return CountOf(ua->Names(), "ad_monetization_value") > 0; });
    ASSERT_EQ(server.Hits(), 1u);
    // The source name contains a space and an ampersand. Sent unencoded, the ampersand would end
    // the parameter and the service would read only "paid ".
    EXPECT_EQ(server.targets[0],
              "/value?bundleId=com.vantreo.zestorun&os=android&country=DE&mediaSource=paid%20%26%20social%20media");
    EXPECT_EQ(server.mediaSources[0], "paid & social media");
    ASSERT_EQ(ua->Names(), (std::vector<std::string>{"sessions_start_1", "day_1_session", "ad_monetization_value"}));
    const auto& value = ua->sent.back().second;
    EXPECT_FLOAT_EQ(value.at("af_revenue").get<float>(), 0.0123f);
    EXPECT_EQ(value.at("eventCurrency"), "USD");
    EXPECT_EQ(amplitude->Names().back(), "ad_monetization_value");

    // The sent flag is in the stored record, so the new controller makes no second request.
    Start();
    Frames(1.0);
    EXPECT_EQ(server.Hits(), 1u) << "sent once per installation";
}

TEST_F(UAEventsTest, MalformedMonetizationRepliesSendNothingAndAreTriedAgainNextRun) {
    // The IV and one cipher block, 32 bytes in all. The cases below cut it: without its last 3
    // bytes the cipher part is 13 bytes, not a whole block, and its first 16 bytes are the IV
    // alone.
    const std::string good = Encrypt("0.5", kPassword);
    struct Case {
        const char* name;
        std::string body;
    };
    // The cases fail at successive stages: the JSON, its fields, the Base64 text, the cipher and
    // at last the number. "NaN" has a case of its own because common number parsers accept it, so
    // it needs a separate check for a finite value.
    const Case cases[] = {
        {"not json", "<html>"},
        {"status false", R"({"Status": false, "Data": {"info": ")" + Base64(good) + R"("}})"},
        {"no info", R"({"Status": true, "Data": {}})"},
        {"info not a text", R"({"Status": true, "Data": {"info": 5}})"},
        {"bad base64", Reply("***not-base64***")},
        {"wrong key", Reply(Base64(Encrypt("0.5", "0000000000000000")))},
        {"wrong length", Reply(Base64(good.substr(0, good.size() - 3)))},
        {"only an iv", Reply(Base64(good.substr(0, 16)))},
        {"not a number", Reply(Base64(Encrypt("lots", kPassword)))},
        {"not finite", Reply(Base64(Encrypt("NaN", kPassword)))},
    };
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    referrer->Settings().neverAnswers = true;
    MakeAttributionManager({{"media_source", "organic"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the stored record so that each case runs as a first start. The session count and
        // the sent flag of one case must not affect the next.
        prefs->DeleteAll();
        ua->sent.clear();
        engine::ScopedLogCapture log;
        ValueServer server(c.body);
        config->prodApiURL = server.Url();
        Start();
        // Waits for the warning and not just for the request, since a missing event alone could
        // also mean that the reply was still being handled.
        FramesUntil([&log] { return log->Count(engine::LogLevel::Warning, "monetization value") > 0; });
        EXPECT_EQ(server.Hits(), 1u);
        EXPECT_EQ(CountOf(ua->Names(), "ad_monetization_value"), 0);
        // Leaving the flag unset is what lets the next start ask again.
        EXPECT_FALSE(controller->Data->m_monetizationEventSent);
        EXPECT_GE(log->Count(engine::LogLevel::Warning, "monetization value"), 1u);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, kPassword));
    }
}

TEST_F(UAEventsTest, HostileMonetizationRepliesAreRefusedWithinTheirLimitsAndSendNothing) {
    using testsupport::HostileServer;
    const std::string good = Reply(Base64(Encrypt("0.5", kPassword)));
    struct Case {
        const char* name;
        HostileServer::Reply reply;
        const char* logged;
    };
    // The slow reply carries a valid value of 82 bytes, about 4 s at 50 ms a byte. No single gap
    // reaches the 0.3 s timeout, so only a limit on the whole request can stop it. The gzip reply
    // is small on the wire, so the 4096-byte limit has to count the unpacked bytes.
    const Case cases[] = {
        {"400 MB", HostileServer::Oversized(size_t{400} << 20), "longer than 4096 bytes"},
        {"gzip bomb of 1 GiB", HostileServer::GzipBomb(size_t{1} << 30), "longer than 4096 bytes"},
        {"a byte every 50 ms", HostileServer::Slow(good), "refused"},
        {"cut short", HostileServer::Truncated(good.substr(0, 10), good.size()), "refused"},
        {"a web page", HostileServer::Fixed(200, "<html>0.5</html>", "text/html"), "reply is not used"},
    };
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    referrer->Settings().neverAnswers = true;
    MakeAttributionManager({{"media_source", "organic"}});
    config->monetizationTimeoutSeconds = 0.3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        ua->sent.clear();
        engine::ScopedLogCapture log;
        HostileServer server(c.reply);
        config->prodApiURL = server.Url("/value");
        // The peak is kept for the whole process, so it is cleared before each case; otherwise an
        // earlier request could decide the check at the end.
        engine::HttpClient::ResetPeakBufferedBodyBytes();
        Start();
        FramesUntil([&log] { return log->Count(engine::LogLevel::Warning, "Error on get ad monetization value") > 0; });
        EXPECT_EQ(server.hits.load(), 1);
        EXPECT_EQ(CountOf(ua->Names(), "ad_monetization_value"), 0);
        EXPECT_FALSE(controller->Data->m_monetizationEventSent) << "tried again at the next start";
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "monetization-value service"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        // Shows that the excess was dropped while it arrived, and not buffered first and measured
        // afterwards.
        EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), 4096u);
    }
}

TEST_F(UAEventsTest, TheFirstRunRuleSkipsTheValueInLaterSessions) {
    engine::ScopedLogCapture log;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    config->monetizationEventFirstRun = true;
    Start();
    // The second start has session count 2, which the first-run rule turns away, so no server
    // address is needed for this check.
    Start();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Event ad_monetization_value will not be sent because session count is 2"));
}

TEST(MetaValueDecrypterTest, DecryptsWhatOpenSslEncryptedAndRefusesMalformedInput) {
    const std::string meta = Base64(Encrypt("0.0123", kPassword));
    MetaValueDecrypter ok(meta, kPassword);
    EXPECT_TRUE(ok.Succeeded());
    EXPECT_EQ(ok.Result(), "0.0123");
    // Five characters cannot be an AES-128 key, so the decrypter has to refuse before it uses
    // them.
    EXPECT_FALSE(MetaValueDecrypter(meta, "short").Succeeded());
    // The 32 encrypted bytes give 44 characters. Without the last one, 43 remain, which is not a
    // multiple of 4 and so not valid padded Base64.
    EXPECT_FALSE(MetaValueDecrypter(meta.substr(0, meta.size() - 1), kPassword).Succeeded());
    EXPECT_FALSE(MetaValueDecrypter("", kPassword).Succeeded());
    std::string out;
    // Padding may stand only at the end, so the "=" before the "c" makes the text invalid although
    // its length is right.
    EXPECT_FALSE(MetaValueDecrypter::DecodeBase64("ab=c", out));
    EXPECT_TRUE(MetaValueDecrypter::DecodeBase64("YWJj", out));
    EXPECT_EQ(out, "abc");
    // The same output string is used again, so this also shows that decoding replaces its content:
    // the result is "ab", not "abcab".
    EXPECT_TRUE(MetaValueDecrypter::DecodeBase64("YWI=", out));
    EXPECT_EQ(out, "ab");
}

TEST(AnalyticsDataTest, DatesKeepTheirKindThroughTheStore) {
    AnalyticsData data;
    data.m_firstLaunch = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + 3h + 4min + 5s;
    // The time is the local clock reading and the offset is stored beside it. It is written as
    // 05:00:00+02:00, without conversion; the instant meant is 03:00 UTC.
    data.m_lastLaunch = {std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + 5h, std::chrono::minutes(120)};
    nlohmann::json json;
    data.Write(json);
    EXPECT_EQ(json["m_firstLaunch"], "2026-01-02T03:04:05Z");
    EXPECT_EQ(json["m_lastLaunch"], "2026-01-02T05:00:00+02:00");
    AnalyticsData back;
    back.Read(json);
    EXPECT_EQ(back.m_firstLaunch, data.m_firstLaunch);
    EXPECT_EQ(back.m_lastLaunch.time, data.m_lastLaunch.time);
    EXPECT_EQ(back.m_lastLaunch.utcOffset, data.m_lastLaunch.utcOffset);
    // A date that cannot be read must raise an error and not quietly become a zero date, which
    // would make the installation look decades old.
    json["m_firstLaunch"] = "yesterday";
    EXPECT_THROW(back.Read(json), std::runtime_error);
}

TEST(AnalyticsDataTest, DatesOutsideTheClocksRangeOrWithNegativeFieldsAreRefused) {
    struct Case {
        const char* text;
        bool read;
    };
    // The accepted range starts exactly at 1970-01-01T00:00:00Z; one second earlier is refused.
    // The cases with a minus sign matter because a reader of signed integers takes "-1" as an hour
    // and would turn the text into a plausible but wrong time.
    const Case cases[] = {
        {"2200-12-31T23:59:59Z", true},
        {"1970-01-01T00:00:00Z", true},
        {"9999-01-01T00:00:00Z", false},  // past the nanosecond clock's end in 2262
        {"2263-01-01T00:00:00Z", false},
        {"1969-12-31T23:59:59Z", false},
        {"-999-01-01T00:00:00Z", false},
        {"2026-01-02T-1:04:05Z", false},
        {"2026-01-02T03:-4:05Z", false},
        {"2026-01-02T03:04:-5Z", false},
        {"2026-01-02T03:04:05+-1:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LocalDateTime out{};
        EXPECT_EQ(AnalyticsData::Parse(c.text, out), c.read);
    }
}

}  // namespace
