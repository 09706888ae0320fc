// Consent by region, the dialog as a loading step, the stored choices and the settings window,
// against a loopback region service and the analytics hub with a recording sink.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTypes.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "framework/commands/IWaiter.h"
#include "framework/startup/CoreInstaller.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/consent/GDPRSettingsButton.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprData.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/GdprWaiter.h"
#include "services/consent/OfflineCountryLimitations.h"
#include "services/consent/PlayerPrefsDataStorage.h"
#include "services/consent/PrivacySettingsWindowView.h"
#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

// Answers every GET of / with a fixed status and body.
class RegionServer {
public:
    // Returns only when the server accepts requests, so a test may use Url() straight away. The
    // handler copies status and body, because it outlives the constructor's arguments.
    RegionServer(int status, std::string body) {
        server_.Get("/", [this, status, body](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = status;
            response.set_content(body, "application/json");
        });
        // One request per connection, so no idle connection stays open that stop() would have to
        // wait for.
        server_.set_keep_alive_max_count(1);
        // Binding happens on this thread before the listener starts, so port_ is final by the time
        // anyone calls Url().
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RegionServer() {
        // The order matters: the thread returns from listening only after stop(), so joining first
        // would wait forever, and destroying a thread that was not joined ends the program.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Counted on the server's thread and read by the test, hence atomic. Each failed try counts
    // too, which lets a test tell one request from three.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Listens and never answers.
class SilentServer {
public:
    // The socket listens but accept() is never called. The system still completes connections up
    // to the backlog, so a client connects, sends its request and then waits until its own
    // time-out.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which lets the system pick a free one; getsockname() below reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, 16);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The address holds the port in network byte order, so it is converted before it goes into
        // the URL.
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The ad service, keeping the consent statuses it is told.
class RecordingAds : public Modules::Core::Scripts::OrvikAdsSimulator {
public:
    // Keeps the statuses in the order they arrive, repeats included, so a test can see a status
    // passed on twice.
    void OnShareAdsDataValueSet(AnalyticsStatus status) override { statuses.push_back(status); }
    std::vector<AnalyticsStatus> statuses;
};

// A product-analytics sink whose service is always ready; it keeps what it sends.
class RecordingSink : public Orvik::Ads::AnalyticsManager {
public:
    Flags AnalyticsType() const override { return Flags::Amplitude; }
    // With the service always ready, consent is the only reason for an event to wait in this sink.
    bool IsInitialized() const override { return true; }
    std::vector<std::string> sent;

protected:
    // Reached only by events that really go out. Those held back are found in
    // AwaitingAnalyticsEvents instead.
    void SendEvent(const std::string& name, const Parameters&) override { sent.push_back(name); }
};

// Clicks through the pointer handler, as a player would, so a control that is switched off can
// ignore it. Raising OnClick directly skips that step.
void Click(engine::Component* target) {
    engine::ui::PointerEventData data;
    // A fatal assertion in a helper leaves only the helper. The test records the failure and goes
    // on, without reaching the dereference below.
    ASSERT_NE(target, nullptr);
    // The cast to a reference throws if the component does not handle clicks, which fails the test
    // instead of clicking nothing.
    dynamic_cast<engine::ui::IPointerClickHandler&>(*target).OnPointerClick(data);
}

class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() {
        // The member prefs is declared at the end of the class but already exists here, since all
        // members are built before the constructor's body runs.
        engine::PlayerPrefs::SetBackend(prefs);
        engine::ui::RegisterUiTypes();
        // The consent template is loaded later by each Run, and its component types have to be
        // registered by then.
        RegisterServicesTypes();
    }
    ~ConsentTest() override {
        // The data set here belongs to the process, not the fixture, so it is cleared for the next
        // test.
        engine::Application::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // One run: a new engine and container over the same preferences, the consent module
    // installed from its shipped template with the region service at `url`.
    struct Run {
        // The region address and time-out are written into the resolved settings after the
        // installer has bound them and before the container starts, because the controller may act
        // on them from then on.
        Run(const std::string& url, double timeoutSeconds = 0.3) : engine(clock), scene(&engine.CreateScene("game")) {
            Orvik::Core::Installers::CoreInstaller().InstallBindings(container);
            // The rebinding follows the core installer, whose bindings it replaces, and comes
            // before the consent module, which is to find the recording ad service.
            container.Rebind<Orvik::Core::Platform::Interfaces::IAds>().FromInstance(ads).AsSingle();
            container.Rebind<Orvik::Core::Platform::Interfaces::IAnalytics>().FromInstance(OrvikAdsAnalytics::Instance()).AsSingle();
            // The hub is a singleton made outside the container, so it has to be queued explicitly
            // to get its dependencies.
            container.QueueForInject(OrvikAdsAnalytics::Instance());
            auto* installer = engine::ProjectContext::LoadInstallerTemplate("Installers/GdprInstaller");
            // A constructor cannot use the fatal form of this check, so it records the failure and
            // returns by hand. The rest of the Run is then left without its consent objects.
            EXPECT_NE(installer, nullptr);
            if (!installer) return;
            installer->InstallBindings(container);
            auto links = container.Resolve<GDPR::GdprLinksSettings>();
            links->gdprURL = url;
            links->SetRequestTimeoutSeconds(timeoutSeconds);
            container.Start();
            auto* sinkObject = scene->CreateGameObject("Sink");
            sink = sinkObject->AddComponent<RecordingSink>();
            // The sink is added after the container has started, so it is injected by hand.
            container.InjectComponent(*sink);
        }
        // Runs the consent step; answers whether it completed within `seconds`.
        bool Step(double seconds) {
            // More than one loading step may be bound under this interface; the consent step is
            // picked by its actual type.
            auto waiters = container.ResolveAll<Orvik::Core::Platform::Interfaces::IWaiter>();
            for (auto& w : waiters) {
                if (dynamic_cast<Orvik::Core::GdprWaiter*>(w.get())) command = w->GetWaiter();
            }
            EXPECT_NE(command, nullptr);
            if (!command) return false;
            // Subscribed before Execute(), because a player who has already decided may let the
            // command finish early and the event would be missed.
            completedSubscription = command->Completed().Subscribe([this](auto&, bool ok) {
                completed = true;
                success = ok;
            });
            command->Execute();
            return Frames(seconds);
        }
        // Steps until the time is up or the command has completed, whichever comes first; once
        // completed it steps no more. The time is engine time: 1.0 means about 20 steps of 0.05 s.
        // The 2 ms pause per step gives the request real time to be answered, about 40 ms in that
        // example.
        bool Frames(double seconds) {
            for (double t = 0; t < seconds && !completed; t += 0.05) {
                engine.Step(0.05f);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return completed;
        }
        // Valid only after the consent installer has run, as it dereferences the instance without
        // a check.
        GDPR::GdprRoot& Root() { return *GDPR::GdprRoot::Instance(); }

        // The order of these members matters: the engine is built from the clock and the scene
        // from the engine, and on destruction the container goes before the engine.
        engine::ManualClock clock;
        engine::Engine engine;
        engine::Scene* scene;
        engine::Container container;
        std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
        RecordingSink* sink = nullptr;
        // Keeps the command alive after Step() returns, since the dialog may complete it many
        // frames later.
        std::shared_ptr<Orvik::Core::Platform::Commands::AbstractCommand> command;
        engine::Subscription completedSubscription;
        bool completed = false;
        bool success = false;
    };

    // Shared by all runs of one test, so a second Run behaves like a later start of the game with
    // the choices of the first still stored.
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
};

TEST_F(ConsentTest, TheRegionDecidesTheDialogAnUnknownTypeAsksAndOnlyKnownTypesNameEvents) {
    // One reply of the region service and what must follow from it. An empty storedType means that
    // no type was written to the preferences.
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool dialog;
        const char* storedType;
        bool released;  // both statuses Enabled at once, nothing stored
        bool unknownType = false;
        int minAge = -1;  // the age the dialog is asked with, when a reply gave or implied one
        bool noAddress = false;  // no region service is configured
    };
    const Case cases[] = {
        {"gdpr", 200, R"({"country":"DE","dialogType":"gdpr","minAge":16})", true, "gdpr", false, false, 16},
        {"ccpa", 200, R"({"country":"US","dialogType":"ccpa","minAge":13})", true, "ccpa", false, false, 13},
        // Members left out keep their values at creation: "gdpr" and 16.
        {"lacks dialogType", 200, R"({"country":"DE","minAge":13})", true, "gdpr", false, false, 13},
        {"lacks minAge", 200, R"({"country":"DE","dialogType":"ccpa"})", true, "ccpa", false, false, 16},
        {"empty record", 200, "{}", true, "gdpr", false, false, 16},
        // Nothing to ask: the player is asked at once, as when no reply comes.
        {"no address", 0, "", true, "", false, false, -1, true},
        {"none", 200, R"({"country":"BR","dialogType":"none","minAge":13})", false, "", true},
        // A type we do not know may need consent: the player is asked, as for "gdpr".
        {"unknown type", 200, R"({"country":"BR","dialogType":"drop table","minAge":13})", true, "gdpr", false, true},
        {"known type in upper case", 200, R"({"country":"DE","dialogType":"GDPR","minAge":16})", true, "gdpr", false, true},
        {"none in other letters", 200, R"({"country":"BR","dialogType":"None","minAge":13})", true, "gdpr", false, true},
        {"empty type", 200, R"({"country":"BR","dialogType":"","minAge":13})", true, "gdpr", false, true},
        {"not json", 200, "<html>", true, "", false},
        {"minAge not a number", 200, R"({"country":"DE","dialogType":"gdpr","minAge":"16"})", true, "", false},
        {"dialogType not a text", 200, R"({"country":"DE","dialogType":1,"minAge":16})", true, "", false},
        {"server error", 500, "{}", true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences outlive each pass of the loop, so a type or choice from the row before
        // would change this one.
        prefs->DeleteAll();
        engine::ScopedLogCapture log;
        // Declared before the Run, so it is still there when the Run is destroyed. It is also made
        // for the row without an address, where it shows that no request was sent.
        RegionServer server(c.status, c.body);
        Run run(c.noAddress ? std::string() : server.Url());
        // Fails only when a row with a dialog completes by itself. For the "none" row Step() gives
        // true and c.dialog is false, so this passes, and completion is checked further down.
        EXPECT_FALSE(run.Step(3.0) && c.dialog) << "a shown dialog holds the step until the player confirms";
        // A separate model over the same storage sees what was really saved, not what the running
        // controller holds in memory.
        GDPR::GdprModel model(std::make_shared<GDPR::PlayerPrefsDataStorage>());
        EXPECT_EQ(run.Root().DialogView() != nullptr, c.dialog);
        EXPECT_EQ(model.DialogShown(), c.dialog);
        EXPECT_EQ(model.DialogType(), c.storedType);
        if (c.released) {
            EXPECT_TRUE(run.completed);
            // The comparison with a list of one also shows that the status was passed on only
            // once.
            EXPECT_EQ(run.ads->statuses, std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled});
            EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Enabled);
        } else {
            EXPECT_TRUE(run.ads->statuses.empty());
            // Showing the dialog decides nothing: both services keep waiting until the player
            // confirms.
            EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Awaiting);
        }
        // Without an address there is no request. A dialog with nothing stored means that every
        // reply failed, which takes three tries, as for "not json". Everything else takes one:
        // "gdpr" stores its type, and "none" stores nothing but shows no dialog.
        const int expectedHits = c.noAddress ? 0 : std::string(c.storedType).empty() && c.dialog ? 3 : 1;
        EXPECT_EQ(server.hits.load(), expectedHits) << "a reply that is no record is a failed try";
        // Rows with -1 make no statement about the age, so the check is left out for them.
        if (c.minAge >= 0) EXPECT_EQ(run.Root().Controller()->Model()->MinAge, c.minAge);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, "no consent-region service is configured; the consent dialog is shown"),
                  c.noAddress ? 1u : 0u);
        if (c.dialog) {
            // The event is named by a known type only, and waits for consent.
            EXPECT_TRUE(run.sink->sent.empty());
            // Asserted before front() is read, which is undefined on an empty queue.
            ASSERT_EQ(run.sink->AwaitingAnalyticsEvents.size(), 1u);
            // A row that stored "ccpa" expects "ccpa_popup_show"; one that stored nothing falls
            // back to "gdpr_popup_show".
            const std::string expected = std::string(*c.storedType ? c.storedType : "gdpr") + "_popup_show";
            EXPECT_EQ(run.sink->AwaitingAnalyticsEvents.front().Name(), expected);
        }
        EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "drop table")) << "an outside text is logged by length only";
        // Compares both ways: the error must appear for an unknown type and must be absent from
        // every other row.
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "unknown dialog type"), c.unknownType);
    }
}

TEST_F(ConsentTest, HostileRegionRepliesAreFailedTriesThatAskThePlayerAndKeepTheStoredType) {
    using testsupport::HostileServer;
    // A valid record of 48 characters, so the rows that use it fail by the way it is delivered and
    // not by what it says. At a byte every 50 ms it needs about 2.4 s, far beyond the time-out of
    // 0.3 s.
    const std::string good = R"({"country":"DE","dialogType":"gdpr","minAge":16})";
    struct Case {
        const char* name;
        HostileServer::Reply reply;
        const char* logged;  // what the error names
    };
    const Case cases[] = {
        {"400 MB", HostileServer::Oversized(size_t{400} << 20), "longer than 4096 bytes"},
        {"gzip bomb of 1 GiB", HostileServer::GzipBomb(size_t{1} << 30), "longer than 4096 bytes"},
        {"a byte every 50 ms", HostileServer::Slow(good), "refused"},
        {"cut short", HostileServer::Truncated(good.substr(0, 20), good.size()), "refused"},
        {"a web page", HostileServer::Fixed(200, "<html><body>hello</body></html>", "text/html"), "not a record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        // A type from an earlier start that differs from the one in the valid record, so a refused
        // reply that was stored anyway would be noticed.
        prefs->SetString("DialogType", "ccpa");  // what an earlier start stored
        engine::ScopedLogCapture log;
        HostileServer server(c.reply);
        Run run(server.Url(), 0.3);
        // The peak is kept for the whole process, so it is reset just before the first request of
        // this row.
        engine::HttpClient::ResetPeakBufferedBodyBytes();
        // A single step that starts the command. The tries then run in real time, which the loop
        // below waits for.
        EXPECT_FALSE(run.Step(0.05));
        const auto start = std::chrono::steady_clock::now();
        // Ends as soon as the dialog is there. Three tries of 0.3 s take about 0.9 s, so the limit
        // of 5 s is reached only if the dialog never comes.
        while (!run.Root().DialogView() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            run.engine.Step(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_NE(run.Root().DialogView(), nullptr) << "consent stays undecided: the player is asked";
        EXPECT_EQ(server.hits.load(), 3) << "each reply is a failed try";
        GDPR::GdprModel model(std::make_shared<GDPR::PlayerPrefsDataStorage>());
        EXPECT_EQ(model.DialogType(), "ccpa") << "a refused reply replaces nothing";
        EXPECT_TRUE(run.ads->statuses.empty());
        EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Awaiting);
        // The client has to stop reading at the limit, also for unpacked data. Checking the size
        // after taking in the whole body would push this peak far higher.
        EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), 4096u);
        // One error for each of the three tries, so none of them fails silently.
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "consent-region service"), 3u);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "</html>")) << "only a short start of a body is logged";
    }
}

TEST_F(ConsentTest, ASilentServerShowsTheDialogAfterEveryTryTimedOut) {
    SilentServer server;
    // The time-out applies to each try, so with three tries the dialog is due after about 0.6 s.
    Run run(server.Url(), 0.2);
    EXPECT_FALSE(run.Step(0.05));
    EXPECT_EQ(run.Root().DialogView(), nullptr) << "three tries of 0.2 s each are not over yet";
    // The tries time out in real time.
    const auto start = std::chrono::steady_clock::now();
    while (!run.Root().DialogView() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        run.engine.Step(0.05f);
        // Engine time does not move the tries along; this pause lets the real time pass that they
        // depend on.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The measurement starts after the first frame, when the first try is already under way, so
    // slightly less than the full 600 ms can be seen here.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(550));
    EXPECT_NE(run.Root().DialogView(), nullptr);
    EXPECT_FALSE(run.completed) << "the step waits for the player";
    // The stored mark is set when the dialog appears, before the player has answered it.
    EXPECT_TRUE(GDPR::GdprModel(std::make_shared<GDPR::PlayerPrefsDataStorage>()).DialogShown());
}

TEST_F(ConsentTest, NoRegionAddressAsksAtOnceKeepsTheStoredTypeAndConfirmingEndsTheStep) {
    prefs->SetString("DialogType", "ccpa");  // what an earlier start stored
    engine::ScopedLogCapture log;
    Run run("");
    // One frame is enough for the dialog, unlike with a silent server, where all the tries have to
    // time out first.
    EXPECT_FALSE(run.Step(0.05));
    ASSERT_NE(run.Root().DialogView(), nullptr) << "asked in the first frames, with no time-out to wait for";
    GDPR::GdprModel model(std::make_shared<GDPR::PlayerPrefsDataStorage>());
    EXPECT_TRUE(model.DialogShown());
    EXPECT_EQ(model.DialogType(), "ccpa");
    // A missing address is a valid setup, so it is reported with a warning and must not count as
    // an error.
    EXPECT_EQ(log->CountExact(engine::LogLevel::Error), 0u);
    ASSERT_NE(engine::ui::EventSystem::Current(), nullptr) << "the scene has none: one is made for the dialog";
    // The accept switch comes first, because the confirm button does nothing while it is off.
    Click(run.Root().DialogView()->acceptPrivacyPolicy.Get());
    Click(run.Root().DialogView()->confirmButton.Get());
    // Frames() returns whether the command has completed, so this checks that the confirmation
    // ended the step within a few frames.
    EXPECT_TRUE(run.Frames(0.2));
    EXPECT_TRUE(run.success);
    EXPECT_EQ(engine::ui::EventSystem::Current(), nullptr)
        << "the dialog's event system leaves with it, so none takes input past the game's own lock";
    EXPECT_EQ(run.ads->statuses, std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled});
    EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Enabled);
    // The stored type names the events even though no reply arrived in this run: "ccpa" gives
    // "ccpa_popup_show" and "ccpa_popup_accept".
    EXPECT_EQ(run.sink->sent, (std::vector<std::string>{"ccpa_popup_show", "ccpa_popup_accept"}));
}

TEST_F(ConsentTest, ConfirmingReleasesAdsAndAnalyticsThenEndsTheStepAndTheNextRunAsksNothing) {
    // Made outside the block, so its count of requests spans both runs.
    RegionServer server(200, R"({"country":"DE","dialogType":"gdpr","minAge":16})");
    {
        // This Run ends with the block, because the next one needs the shared root and hub for
        // itself.
        Run run(server.Url());
        EXPECT_FALSE(run.Step(1.0));
        GDPR::GdprInterfaceView* view = run.Root().DialogView();
        ASSERT_NE(view, nullptr);
        // The text carries a placeholder for the age. The reply's 16 has to be in it, and the
        // placeholder itself, checked next, must be gone.
        EXPECT_NE(view->privacyPolicyText->GetText().find("16"), std::string::npos) << "the age word is filled in";
        EXPECT_EQ(view->privacyPolicyText->GetText().find("<age>"), std::string::npos);
        EXPECT_NE(view->welcomeText->GetText().find("<color=#4CD964><size=80>Zesto Run!</size></color>"),
                  std::string::npos);
        EXPECT_FALSE(view->confirmButton->Interactable()) << "the accept switch starts off";
        Click(view->confirmButton.Get());
        EXPECT_FALSE(run.Frames(0.2)) << "confirm does nothing while the switch is off";
        Click(view->acceptPrivacyPolicy.Get());
        EXPECT_TRUE(view->confirmButton->Interactable());
        Click(view->confirmButton.Get());
        // A second click before any frame has run. The single status and the single accept event
        // below show that it has no further effect.
        Click(view->confirmButton.Get());
        EXPECT_TRUE(run.Frames(0.2));
        EXPECT_TRUE(run.success);
        // The root no longer returns the dialog after the step ends, so the pointer view must not
        // be used from here on.
        EXPECT_EQ(run.Root().DialogView(), nullptr);
        EXPECT_EQ(run.ads->statuses, std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled});
        EXPECT_EQ(run.sink->sent, (std::vector<std::string>{"gdpr_popup_show", "gdpr_popup_accept"}))
            << "the queued show event goes first, the accept event after the statuses are Enabled";
    }
    // The default of 0 differs from the expected 1, so a key that was never written fails the
    // check.
    EXPECT_EQ(prefs->GetInt("AcceptPrivacyPolicy", 0), 1);
    EXPECT_EQ(prefs->GetInt("ShareAdvertisementData", 0), 1);
    EXPECT_EQ(prefs->GetInt("ShareAnalyticsAndSupportData", 0), 1);

    Run next(server.Url());
    // The container offers the stored choices as statuses: the plain binding is for analytics and
    // the one named "Ads" for advertising.
    EXPECT_EQ(next.container.Resolve<AnalyticsStatus>().operator*(), AnalyticsStatus::Enabled);
    EXPECT_EQ(*next.container.Resolve<AnalyticsStatus>("Ads"), AnalyticsStatus::Enabled);
    // Completes without a click, as the earlier acceptance is already stored.
    EXPECT_TRUE(next.Step(0.2));
    EXPECT_EQ(server.hits.load(), 1) << "a decided player is not asked again";
    EXPECT_EQ(next.Root().DialogView(), nullptr);
    EXPECT_EQ(next.ads->statuses, std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled})
        << "the stored choices are passed on again when the controller starts";
}

TEST_F(ConsentTest, TheSettingsWindowAppliesChangedChoicesAndTheButtonWaitsForAcceptance) {
    RegionServer server(200, R"({"country":"DE","dialogType":"gdpr","minAge":16})");
    // Puts a settings button into a scene by hand and returns it with its controlling component.
    auto buttonOn = [](engine::Scene& scene) {
        auto* holder = scene.CreateGameObject("SettingsButtonHolder");
        auto* target = scene.CreateGameObject("Button");
        auto* button = target->AddComponent<engine::ui::Button>();
        auto* settings = holder->AddComponent<GDPRSettingsButton>();
        settings->m_gdprButton = engine::Ref<engine::ui::Button>(button);
        // The button reference is set only after AddComponent(), when the enable hook may already
        // have run without it. Disabling and enabling again runs the hook with the reference in
        // place.
        settings->OnDisable();
        settings->OnEnable();
        return std::make_pair(settings, button);
    };
    {
        Run run(server.Url());
        // The result is not used: the step is only run far enough for the dialog to appear, so
        // that it can be confirmed below.
        run.Step(1.0);
        auto [settings, button] = buttonOn(*run.scene);
        EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "hidden until the policy is accepted";
        Click(run.Root().DialogView()->acceptPrivacyPolicy.Get());
        Click(run.Root().DialogView()->confirmButton.Get());
        EXPECT_TRUE(run.Frames(0.2));
    }
    // A second start over the same preferences. The policy is accepted now, so the step completes
    // and the button is visible.
    Run run(server.Url());
    EXPECT_TRUE(run.Step(0.2));
    auto [settings, button] = buttonOn(*run.scene);
    ASSERT_TRUE(button->GetGameObject().ActiveSelf());
    button->OnClick.Raise();
    GDPR::PrivacySettingsWindowView* window = run.Root().SettingsView();
    // Asserted because everything after it goes through this pointer, including the second opening
    // of the same window.
    ASSERT_NE(window, nullptr);
    // The switches show the stored choices, both on since the dialog was confirmed.
    EXPECT_TRUE(window->shareAdvertisementDataToggle->IsOn());
    EXPECT_TRUE(window->shareAnalyticsAndSupportDataToggle->IsOn());

    // Both on: saved and closed at once.
    window->saveMyChoicesButton->OnClick.Raise();
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // The sink belongs to this Run, so the dialog's events from the first one are not in its list.
    EXPECT_EQ(run.sink->sent, std::vector<std::string>{"gdpr_settings_saved"});

    // Analytics off: the confirmation first; applying drops the settings event, since analytics
    // is Disabled before it is sent.
    button->OnClick.Raise();
    // The window was only hidden when it closed, so the same pointer is still valid and now active
    // again.
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    Click(window->shareAnalyticsAndSupportDataToggle.Get());
    window->saveMyChoicesButton->OnClick.Raise();
    EXPECT_TRUE(window->confirmationScreen->ActiveSelf());
    window->confirmChangesButton->OnClick.Raise();
    EXPECT_FALSE(window->confirmationScreen->ActiveSelf());
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // The list is unchanged: it holds the event of the first save and none for the second.
    EXPECT_EQ(run.sink->sent, std::vector<std::string>{"gdpr_settings_saved"});
    EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Disabled);
    // The two choices are independent: switching analytics off leaves the last status given to the
    // ad service as it was.
    EXPECT_EQ(run.ads->statuses.back(), AnalyticsStatus::Enabled);
    // The default of 1 makes a missing key fail, so the 0 must really have been stored.
    EXPECT_EQ(prefs->GetInt("ShareAnalyticsAndSupportData", 1), 0);
}

TEST(ConsentSettingsTest, AgeWordsAndPartnerLinks) {
    GDPR::OfflineCountryLimitations limitations;
    // The first entry is the fallback, so its place in the list matters: 13 has an empty word and
    // 99 is not listed, and both give "sixteen".
    limitations.AgeWords = {{16, "sixteen"}, {13, ""}, {15, "fifteen"}};
    EXPECT_EQ(limitations.GetWordFromAge(15), "fifteen");
    EXPECT_EQ(limitations.GetWordFromAge(13), "sixteen") << "an empty word falls back to the first";
    EXPECT_EQ(limitations.GetWordFromAge(99), "sixteen");
    limitations.AgeWords.clear();
    EXPECT_EQ(limitations.GetWordFromAge(16), "") << "an empty list names no age and does not crash";
    // Every link is followed by a space and a line break, the last one included, so the text
    // always ends with an empty line.
    EXPECT_EQ(GDPR::GdprLinksSettings::ConvertToText({{"Ads", "https://a.example/"}, {"Stats", "https://s.example/"}}),
              "<link=\"https://a.example/\">Ads</link> \n<link=\"https://s.example/\">Stats</link> \n");
}

}  // namespace
