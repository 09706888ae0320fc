// A cross-promotion click in the whole game, headless, from the start scene: the shipped game
// scene's receiver takes the attribution SDK's store link, so the click is attributed (campaign
// and ad set), the tracking link is requested and the store opens once. The shipped content
// is copied and only its two service addresses point at a loopback server.
#include "app/AppOptions.h"
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "sdk/attribution/Attribution.h"
#include "services/crosspromo/BannersManager.h"
#include "services/crosspromo/CrossPromoView.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"
#include "tests/services/crosspromo/PromoServer.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Sends one banner click through the running game and checks what reaches the attribution SDK, the
// tracking address and the store opener. The fixture copies the content, patches two settings
// assets to lead to its PromoServer, and makes the copy the content root before the engine exists.
// The server then hands out the banner's config and video, and the test steps the engine by hand
// until the menu view is active, clicks it, and steps on until both the request and the store link
// have arrived. Content root, resource cache, preferences and platform are process-wide, so the
// destructor puts them back for the next test.
class CrossPromoClickTest : public ::testing::Test {
protected:
    CrossPromoClickTest() {
        fs::copy(ZESTO_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
        Point("Resources/CrossPromoConfig.asset", "prodConfigurationUrl", server.Url("/config"));
        Point("Resources/Sdk/AttributionSettings.asset", "crossPromoLinkBase", server.Url("/track"));
        // Assets cached by an earlier test in this process would still hold the unpatched
        // addresses, so the cache is emptied before the root moves to the copy.
        engine::Resources::UnloadAll();
        engine::Content::SetRoot(content.Path().string());
        // The test follows these values to the end: package comes back as the click's appId,
        // af_adset and af_ad in its values, and playStoreUrl as the opened link. It is the only
        // banner in the document, so the view has no other to pick.
        const json banner = {{"package", "com.vantreo.other"},
                             {"af_adset", "spring-set"},
                             {"af_ad", "square-ad"},
                             {"playStoreUrl", "https://play.google.com/store/apps/details?id=com.vantreo.other"},
                             {"weight", json::array({{{"segment", "default"}, {"value", 1}}})},
                             {"content", json::array({{{"segment", "default"},
                                                       {"header", "Another game"},
                                                       {"footer", "by us"},
                                                       {"playButton", "Play"},
                                                       {"bannerUrl", server.Url("/red.mp4")}}})}};
        server.SetDocument("/config", json{{"features", {{"crosspromo_menu_android", {{"banners", json::array({banner})},
                                                                                       {"impressionLimit", 10},
                                                                                       {"clickLimit", 10}}}}}}
                                          .dump());
        // An empty object is enough of an answer here, because the test only counts the requests
        // to this path.
        server.SetDocument("/track", "{}");
        server.SetVideo("/red.mp4", {testsupport::TempFolder::Read(std::string(ZESTO_CONTENT_DIR) +
                                                                   "/Resources/CrossPromo/Videos/red_1s.mp4"),
                                     "\"red1\""});
    }
    // The engine quits first, while the preferences, resources and platform it runs on are still
    // in place. `game` is null when a start-up assertion failed before the engine was made.
    ~CrossPromoClickTest() override {
        if (game) {
            game->Quit();
            game.reset();
        }
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
        engine::Platform::Reset();
    }

    // Sets one field of a settings asset in the copied content.
    void Point(const std::string& asset, const std::string& field, const std::string& value) {
        // The whole file is read and parsed before the output stream opens the same path, since
        // opening it truncates the file.
        const fs::path path = content.Path() / asset;
        json document = json::parse(testsupport::TempFolder::Read(path.string()));
        document["fields"][field] = value;
        std::ofstream(path) << document.dump(2);
    }
    // Frames of 1/60 s with a little real time for the loopback server, until `done`.
    bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        // `done` is asked before each step, so a condition that already holds costs no frame. The
        // default limit of 1200 frames is 20 s of game time and at least 1.2 s of real time.
        for (int i = 0; i < limit && !done(); ++i) {
            game->Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a condition met by the very last step still counts. `done`
        // therefore runs again after it has held and must stand being repeated.
        return done();
    }

    testsupport::TempFolder content{"zesto-content-copy"};
    testsupport::TempFolder data{"zesto-crosspromo-click"};
    crosspromotest::PromoServer server;
    std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::ManualClock clock;
    // Declared last and so destroyed first: the clock, server and folders it works with outlive
    // it.
    std::unique_ptr<engine::Engine> game;
};

TEST_F(CrossPromoClickTest, AClickInTheShippedGameSceneIsAttributedWithItsCampaignAndAdSet) {
    engine::ScopedLogCapture log;
    app::AppOptions options;
    options.dataDir = data.Path().string();
    options.logLevel = "warning";
    ASSERT_TRUE(app::PrepareGame(options));
    // The consent is stored between PrepareGame and the loading of the start scene, so the loading
    // already finds it.
    testsupport::SaveAcceptedConsent();
    engine::Platform::SetUrlOpener(opener);
    game = std::make_unique<engine::Engine>(clock, app::EngineOptions());
    ASSERT_TRUE(app::LoadStartScene());

    auto* banners = Managers::BannersManager::Instance();
    ASSERT_TRUE(FramesUntil([&] { return (banners = Managers::BannersManager::Instance()) != nullptr; }));
    Vantreo::CrossPromo::CrossPromoView* view = nullptr;
    // The manager is looked up again in each frame and may be null. ActiveInHierarchy also covers
    // the container's parents, so a banner under a hidden parent does not count as shown.
    ASSERT_TRUE(FramesUntil([&] {
        view = Managers::BannersManager::Instance() ? Managers::BannersManager::Instance()->MainScreenView() : nullptr;
        return view && view->Container()->ActiveInHierarchy();
    })) << "the menu's banner shows once its video is cached";

    auto attribution = engine::ProjectContext::Instance().GetContainer().TryResolve<sdk::Attribution>();
    ASSERT_NE(attribution, nullptr);
    auto* events = engine::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->Click(view->Button()->GetGameObject())) << "the banner takes the player's click";
    // The tracking request and the store opening need not fall in the same frame, so the wait ends
    // only when both have happened.
    ASSERT_TRUE(FramesUntil([&] { return server.CountFor("/track") > 0 && !opener->Urls().empty(); }));

    ASSERT_EQ(attribution->CrossPromoClicks().size(), 1u) << "the attribution SDK is asked";
    const auto& click = attribution->CrossPromoClicks()[0];
    EXPECT_EQ(click.appId, "com.vantreo.other");
    // The campaign is this game's own product name, not a value from the banner.
    EXPECT_EQ(click.campaign, engine::Application::ProductName());
    EXPECT_EQ(click.values.at("af_adset"), "spring-set");
    EXPECT_EQ(click.values.at("af_ad"), "square-ad");
    EXPECT_EQ(server.CountFor("/track"), 1u) << "the tracking link is requested";
    ASSERT_EQ(opener->Urls().size(), 1u);
    EXPECT_EQ(opener->Urls()[0], "https://play.google.com/store/apps/details?id=com.vantreo.other");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "no receiver for the store link"));
}

}  // namespace
