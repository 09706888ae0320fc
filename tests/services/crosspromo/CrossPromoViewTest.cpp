/*
 * Drives cross-promo slots end to end: the banner prefab is instantiated from a temporary content
 * folder, while the configuration and videos come from a test server. The fixture builds the scene
 * and initialises the installer; a typical test then publishes a configuration, makes a view,
 * installs it and calls Show. Loading takes an unknown number of frames, so tests step the engine
 * until a condition holds. Results are read from the product SDK's log, the attribution SDK's
 * records and the recorded URL openings, which lets a test check the same showing or click from
 * several sides.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoRenderTarget.h"
#include "services/ServicesTypes.h"
#include "services/crosspromo/BannersManager.h"
#include "services/crosspromo/CrossPromoController.h"
#include "services/crosspromo/CrossPromoInstaller.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/CustomAppsFlyerCrossPromoAnalytics.h"
#include "services/crosspromo/CustomAppsFlyerTrackerCallbacks.h"
#include "services/crosspromo/ZestorunCrossPromoInstaller.h"
#include "services/analytics/AnalyticsFixture.h"
#include "support/TempContentRoot.h"
#include "tests/services/crosspromo/PromoServer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <thread>

namespace {

using nlohmann::json;
using Vantreo::CrossPromo::CrossPromoController;
using Vantreo::CrossPromo::CrossPromoView;
namespace fs = std::filesystem;

// Reports 10 completed levels unless a test assigns another number. TestInstaller hands out the
// very object it holds, so a later assignment is seen through the interface too.
class Level : public Vantreo::CrossPromo::IGameStatsProvider {
public:
    int LastCompletedLevel() const override { return level; }
    int level = 10;
};

// The package's wiring with this test's attribution SDK, level and plain slot names.
class TestInstaller : public Vantreo::CrossPromo::Adapter::ServiceLocator::CrossPromoInstaller<TestInstaller> {
public:
    // Must be set before the analytics object is created, because CreateICrossPromoAnalytics
    // passes on whatever pointer is held at that moment. The fixture sets it between
    // CreateInstance and Init.
    std::shared_ptr<sdk::Attribution> attribution;
    std::shared_ptr<Level> level = std::make_shared<Level>();

protected:
    std::shared_ptr<Vantreo::CrossPromo::Analytics::ICrossPromoAnalytics> CreateICrossPromoAnalytics() override {
        return std::make_shared<VantreoCommon::CrossPromo::CustomAppsFlyerCrossPromoAnalytics>(attribution);
    }
    std::shared_ptr<Vantreo::CrossPromo::IGameStatsProvider> CreateIGameStatsProvider() override { return level; }
    // Builds the selector on the config that the installer itself resolves, so the featurePrefix
    // written by the fixture's constructor decides which features are looked up.
    std::shared_ptr<Vantreo::CrossPromo::Data::ICrossPromoFeatureSelector> CreateCrossPromoFeatureSelector() override {
        return std::make_shared<Vantreo::CrossPromo::Data::CrossPromoFeatureSelector>(
            Get<Vantreo::CrossPromo::Interface::ICrossPromoConfig>());
    }
};

// Reads from the source content directory, not the temporary one, and returns the whole file as a
// byte string for the server to send.
std::string VideoBytes(const std::string& name) {
    return testsupport::TempFolder::Read(std::string(ZESTO_CONTENT_DIR) + "/Resources/CrossPromo/Videos/" + name);
}

class CrossPromoViewTest : public analyticstest::AnalyticsScene {
protected:
    CrossPromoViewTest() {
        // Types are registered before anything below builds objects from content, since the prefab
        // and the config asset name their types as data.
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        RegisterServicesTypes();
        // Store openings are recorded from here on instead of reaching the platform; the
        // destructor undoes this.
        engine::Platform::SetUrlOpener(opener);
        // Just the prefab is copied. The videos stay out of the content folder, so a slot can play
        // them only after fetching them from the server.
        fs::create_directories(content.Path() / "Resources" / "CrossPromo");
        fs::copy_file(fs::path(ZESTO_CONTENT_DIR) / "Resources/CrossPromo/CrossPromoBanner.prefab",
                      content.Path() / "Resources/CrossPromo/CrossPromoBanner.prefab");
        // The URL depends on the running server, so this asset is generated per test. It has to
        // exist before the installer is initialised further down.
        content.Write("Resources/CrossPromoConfig.asset",
                      json{{"type", "CrossPromoConfig"},
                           {"fields", {{"prodConfigurationUrl", server.Url("/config")}, {"featurePrefix", "promo"}}}}
                          .dump());
        server.SetVideo("/red.mp4", {VideoBytes("red_1s.mp4"), "\"red1\""});
        server.SetVideo("/blue.mp4", {VideoBytes("blue_yellow_2s.mp4"), "\"blue1\""});
        Build();
        Hub().OnShareAnalyticsDataValueSet(analyticstest::AnalyticsStatus::Enabled);
        receiver = scene->CreateGameObject("Callbacks")->AddComponent<Vantreo::CrossPromo::Analytics::CustomAppsFlyerTrackerCallbacks>();
        Frames(3);
        // Removes the delay before the store link, so click tests need not step through it.
        attributionSdk->Settings().storeLinkDelaySeconds = 0.0;
        // The order matters: the instance must exist to receive the attribution SDK, and the
        // analytics binding must be injected before Init puts the services together.
        installer = TestInstaller::CreateInstance();
        installer->attribution = attributionSdk;
        engine::Container container;
        container.BindInstance(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics>(OrvikAdsAnalytics::Instance()));
        installer->Inject(container);
        installer->Init();
    }
    // The installer is a process-wide instance, so leaving it in place would carry this test's SDK
    // and counters into the next one.
    ~CrossPromoViewTest() override {
        TestInstaller::ResetInstance();
        engine::Platform::Reset();
    }

    // Works the package name into each text and tracking value, so a check can tell which game is
    // on screen. For "com.red.game" the header is "Header com.red.game" and af_adset is
    // "set-com.red.game".
    static json Banner(const std::string& package, const std::string& video, double weight = 1) {
        // Lists are spelled out with json::array because nlohmann may read nested braces as an
        // object instead of a one-element list.
        return {{"package", package},
                {"af_adset", "set-" + package},
                {"af_ad", "ad-" + package},
                {"playStoreUrl", "https://play.example.com/store?id=" + package},
                {"weight", json::array({{{"segment", "default"}, {"value", weight}}})},
                {"content", json::array({{{"segment", "default"},
                                          {"header", "Header " + package},
                                          {"footer", "Footer " + package},
                                          {"playButton", "Play " + package},
                                          {"bannerUrl", video}}})}};
    }
    // Publishes both slots at once. Feature keys join the prefix, the placement and the platform,
    // as in promo_menu_android, so they must match featurePrefix and the names given to MakeView.
    // Passing limits replaces the defaults as a whole, which is why a caller adding "repeat"
    // restates both limits.
    void Serve(json menuBanners, json limits = {{"impressionLimit", 10}, {"clickLimit", 10}}) {
        limits["banners"] = std::move(menuBanners);
        // The restart slot gets one fixed game that differs from the usual menu game, so a mix-up
        // between slots shows in the header.
        json restart = {{"banners", json::array({Banner("com.restart.game", server.Url("/blue.mp4"))})},
                        {"impressionLimit", 10},
                        {"clickLimit", 10}};
        server.SetDocument("/config", json{{"features", {{"promo_menu_android", limits}, {"promo_restart_android", restart}}}}.dump());
    }
    // Returns null if the prefab can't be instantiated or carries no CrossPromoView. The placement
    // is set here, ahead of installation, because it selects the feature the slot is served from.
    CrossPromoView* MakeView(const std::string& placement) {
        auto* root = engine::Instantiate("CrossPromo/CrossPromoBanner");
        auto* view = root ? root->GetComponent<CrossPromoView>() : nullptr;
        if (view) view->SetPlacement(placement);
        return view;
    }
    // Tests the condition before each step and once more after the last. With the defaults that is
    // up to 2000 steps of 0.05, or 100 seconds of engine time, in little more than the 0.6 seconds
    // of real sleep plus the steps' own cost.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step(dt);
            // Network and video work runs in real time, not engine time, so the loop must yield or
            // it could use up its steps before a response arrives.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // Collects the product SDK's events of one name in logged order. The log is read afresh on
    // each call, so a result taken earlier doesn't grow; call again to see new events.
    std::vector<analyticstest::AnalyticsParameters> Sent(const std::string& name) const {
        std::vector<analyticstest::AnalyticsParameters> out;
        for (auto& e : productSdk->Logged()) {
            if (e.name != name) continue;
            analyticstest::AnalyticsParameters p;
            for (auto& [k, v] : e.properties) p[k] = v;
            out.push_back(p);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the fixture's installer pointer is released
    // before the server and the content folder go away.
    testsupport::TempContentRoot content{"zesto-crosspromo-content"};
    crosspromotest::PromoServer server;
    std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
    std::shared_ptr<TestInstaller> installer;
    // Not owned here: the component sits on the scene's "Callbacks" object.
    Vantreo::CrossPromo::Analytics::CustomAppsFlyerTrackerCallbacks* receiver = nullptr;
};

TEST_F(CrossPromoViewTest, AShownSlotPlaysOnceItsVideoIsPreparedAndTracksOneImpression) {
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4"))}));
    CrossPromoView* view = MakeView("menu");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Container()->ActiveSelf()) << "made hidden";
    installer->Install(*view);
    view->Show();
    // Show returns before the video is ready; the container turning active is the sign that
    // playback has begun, so the checks below wait for it.
    ASSERT_TRUE(StepUntil([&] { return view->Container()->ActiveSelf(); }));
    EXPECT_EQ(view->HeaderCopy()->GetText(), "Header com.red.game");
    EXPECT_EQ(view->FooterCopy()->GetText(), "Footer com.red.game");
    EXPECT_EQ(view->CtaButtonCopy()->GetText(), "Play com.red.game");
    EXPECT_TRUE(view->VideoPlayer()->IsPlaying());
    EXPECT_FALSE(view->VideoPlayer()->IsAudioTrackEnabled(0));
    EXPECT_EQ(view->RenderTarget()->Width(), 512);
    EXPECT_EQ(view->RenderTarget()->Height(), 512);
    // Samples the centre of the 512 by 512 target. The top byte holds red, so a pure red
    // 0xFF0000FF shifts down to 255; the limit of 200 leaves room for loss in video coding.
    const uint32_t pixel = view->RenderTarget()->PixelAt(256, 256);
    EXPECT_GT(pixel >> 24, 200u) << "red frames in the target";

    // A second Show without a Hide changes nothing.
    view->Show();
    // Gives a wrongly repeated impression time to reach the log before the count is taken.
    Frames(5);
    auto impressions = Sent("cross_promo_impression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["promo_type"], "square");
    EXPECT_EQ(impressions[0]["recipient_app"], "com.red.game");
    EXPECT_EQ(impressions[0]["placement"], "menu");
    ASSERT_EQ(attributionSdk->CrossPromoImpressions().size(), 1u);
    EXPECT_EQ(attributionSdk->CrossPromoImpressions()[0].appId, "com.red.game");
    EXPECT_EQ(attributionSdk->CrossPromoImpressions()[0].campaign, engine::Application::ProductName());

    view->Hide();
    EXPECT_FALSE(view->Container()->ActiveSelf());
    EXPECT_FALSE(view->VideoPlayer()->IsPlaying());
}

TEST_F(CrossPromoViewTest, ARefusedShowingLogsHidesAndTellsTheView) {
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4"))}),
          {{"impressionLimit", 10}, {"clickLimit", 10}, {"repeat", 2}});
    CrossPromoView* view = MakeView("menu");
    installer->Install(*view);
    std::vector<bool> will;
    auto sub = view->OnWillShowBanner.Subscribe([&](bool can) { will.push_back(can); });
    // Waiting for readiness first lets the next Show decide at once, so the checks after it need
    // no stepping.
    ASSERT_TRUE(StepUntil([&] { return view->IsReadyToPlay(); }));
    engine::ScopedLogCapture log;
    view->Show();  // request 1 of "every 2nd"
    EXPECT_EQ(will, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Won't show crosspromo banner."));
    EXPECT_FALSE(view->Container()->ActiveSelf());
    view->Show();  // the refusal hid the slot, so this is request 2
    EXPECT_EQ(will, (std::vector<bool>{false, true}));
    EXPECT_TRUE(view->Container()->ActiveSelf());

    view->Hide();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Counting on from request 2, the repeat rule alone would refuse request 3 but let request 4
    // through. Two shows are made so that the last refusal points to the missing network.
    view->Show();
    view->Hide();
    view->Show();
    EXPECT_EQ(will.back(), false) << "no network, no banner";
    EXPECT_TRUE(Sent("cross_promo_impression").size() <= 1u);
}

TEST_F(CrossPromoViewTest, AClickTracksOpensTheStoreRequestsTheTrackingLinkAndMovesOn) {
    attributionSdk->Settings().crossPromoLinkBase = server.Url("/track");
    // The tracking request is made to fail, which shows that opening the store doesn't depend on
    // its answer.
    server.SetDocument("/track", "broken", 500);
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4")), Banner("com.blue.game", server.Url("/blue.mp4"))}));
    CrossPromoView* view = MakeView("menu");
    installer->Install(*view);
    view->Show();
    ASSERT_TRUE(StepUntil([&] { return view->Container()->ActiveSelf(); }));
    // Both games have weight 1, so either may come first; the expected values below are derived
    // from the header seen here.
    const std::string first = view->HeaderCopy()->GetText();

    engine::ScopedLogCapture log;
    view->OnBannerClicked();
    // The tracking request and the store opening finish independently, so both are awaited.
    ASSERT_TRUE(StepUntil([&] { return server.CountFor("/track") == 1 && opener->Urls().size() == 1; }));
    Frames(5);
    const std::string package = first == "Header com.red.game" ? "com.red.game" : "com.blue.game";
    auto clicks = Sent("cross_promo_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["recipient_app"], package);
    EXPECT_EQ(clicks[0]["placement"], "menu");
    ASSERT_EQ(attributionSdk->CrossPromoClicks().size(), 1u);
    EXPECT_EQ(attributionSdk->CrossPromoClicks()[0].values.at("af_adset"), "set-" + package);
    EXPECT_EQ(attributionSdk->CrossPromoClicks()[0].values.at("af_ad"), "ad-" + package);
    EXPECT_EQ(opener->Urls()[0], "https://play.example.com/store?id=" + package) << "straight to the store";
    // The server counts a request before the client has handled the reply, so the log line may
    // need further steps.
    EXPECT_TRUE(StepUntil([&] { return log->Contains(engine::LogLevel::Error, "the tracking link request failed"); }))
        << "a failed tracking fetch is logged";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "webrequest status description InternalServerError"));

    // The slot moved to the other game, which plays once prepared while still shown.
    ASSERT_TRUE(StepUntil([&] { return view->HeaderCopy()->GetText() != first && view->Container()->ActiveSelf(); }));
    EXPECT_EQ(opener->Urls().size(), 1u) << "the click opened the store once";
}

TEST_F(CrossPromoViewTest, WithTheSdkStoppedAClickOpensTheStoreDirectly) {
    attributionSdk->Stop(true);
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4"))}));
    CrossPromoView* view = MakeView("menu");
    installer->Install(*view);
    view->Show();
    ASSERT_TRUE(StepUntil([&] { return view->Container()->ActiveSelf(); }));
    view->OnBannerClicked();
    // No tracking reply is awaited on this path, so a few frames are enough.
    Frames(3);
    EXPECT_TRUE(attributionSdk->CrossPromoClicks().empty());
    EXPECT_EQ(opener->Urls(), std::vector<std::string>{"https://play.example.com/store?id=com.red.game"});
}

TEST_F(CrossPromoViewTest, StoreAddressesThatAreNotHttpAreNeverOpened) {
    attributionSdk->Stop(true);
    // Three addresses carry schemes other than http and https, and the last has none. With the SDK
    // stopped, TrackClick takes the direct route to the opener, where the address is checked.
    for (const std::string store : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "sh -c reboot"}) {
        opener->Clear();
        // A fresh capture per address keeps an earlier error from satisfying the check for a later
        // one.
        engine::ScopedLogCapture log;
        Vantreo::CrossPromo::Data::CrossPromoBanner banner;
        banner.PackageName = "com.bad";
        banner.StoreUrl = store;
        VantreoCommon::CrossPromo::CustomAppsFlyerCrossPromoAnalytics(attributionSdk).TrackClick(banner, receiver);
        EXPECT_TRUE(opener->Urls().empty()) << store;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not http or https")) << store;
    }
}

TEST_F(CrossPromoViewTest, TwoSlotsShareOneFetchButKeepTheirOwnCountersAndADestroyedViewHearsNothing) {
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4"))}));
    CrossPromoView* menu = MakeView("menu");
    CrossPromoView* restart = MakeView("restart");
    installer->Install(*menu);
    installer->Install(*restart);
    menu->Show();
    restart->Show();
    ASSERT_TRUE(StepUntil([&] { return menu->Container()->ActiveSelf() && restart->Container()->ActiveSelf(); }));
    // Both slots were installed and shown by now, yet the configuration was requested once.
    EXPECT_EQ(server.CountFor("/config"), 1u);
    EXPECT_EQ(restart->HeaderCopy()->GetText(), "Header com.restart.game");
    auto impressions = Sent("cross_promo_impression");
    ASSERT_EQ(impressions.size(), 2u);

    // The clicked slot's next banner (its only game again) plays while the slot is still shown.
    menu->OnBannerClicked();
    // One impression per slot makes two; the menu's next banner adds the third.
    ASSERT_TRUE(StepUntil([&] { return Sent("cross_promo_impression").size() == 3u; }));
    EXPECT_EQ(Sent("cross_promo_click").size(), 1u);

    engine::Lifecycle::Destroy(menu->GetGameObject());
    Frames(2);
    // The slot is still shown, and a Show without a Hide would be ignored. The new showing takes
    // the count from 3 to 4; a reaction from the destroyed menu slot would push it further.
    restart->Hide();
    restart->Show();
    Frames(5);
    EXPECT_EQ(Sent("cross_promo_impression").size(), 4u) << "the restart slot goes on alone";
}

TEST_F(CrossPromoViewTest, TheBannersManagerInstallsBothSlotsAndPassesShowAndHide) {
    Serve(json::array({Banner("com.red.game", server.Url("/red.mp4"))}));
    auto* manager = scene->CreateGameObject("Banners")->AddComponent<Managers::BannersManager>();
    CrossPromoView* menu = MakeView("menu");
    CrossPromoView* restart = MakeView("restart");
    // The views are handed over before Init, which is what installs them.
    manager->SetMainScreenView(menu);
    manager->SetRestartScreenView(restart);
    int shown = 0, hidden = 0;
    auto s1 = menu->OnShown.Subscribe([&] { ++shown; });
    auto s2 = restart->OnHide.Subscribe([&] { ++hidden; });
    manager->Init();
    // No frames are stepped: OnShown answers the request itself, before a video is ready, and
    // OnHide fires even for a slot that was not shown.
    manager->ShowMainScreenBanner();
    manager->HideRestartScreenBanner();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Managers::BannersManager::Instance(), manager);
    // The manager uses this installer instead of TestInstaller, so the fixture's destructor
    // doesn't reset it. The checks above are EXPECTs, so a failed one still lets this line run.
    VantreoCommon::CrossPromo::ZestorunCrossPromoInstaller::ResetInstance();
}

}  // namespace
