/*
 * Checks how the hub passes events to its four sinks and what each sink's service object then
 * records. Build() makes the sinks, the hub's status says whether consent is awaited, given or
 * refused, and readiness or a few frames bring the hosted and social services up. An event goes
 * out only once consent is Enabled and the sink's own service is ready; until then it waits in
 * that sink's queue, and a refusal empties the queue. Most tests therefore differ in the order in
 * which they give consent, make a service ready and send events.
 */
#include "AnalyticsFixture.h"

using namespace analyticstest;

namespace {

// One row of the routing table: the flags an event carries and whether each sink should receive
// it. The four booleans are filled by position, so their order must match the rows: {false, true,
// false, true} for UA means attribution and hosted suite only.
struct RouteCase {
    const char* label;
    AnalyticsType flags;
    bool amplitude, appsflyer, facebook, firebase;
};

}  // namespace

// By the labels, All is 28, which is 16 for Amplitude plus 12 for UA, so the social flag 1 is not
// part of it and has to be asked for separately.
TEST_F(AnalyticsScene, EachEventReachesTheSinksWhoseFlagItCarries) {
    Build();
    readiness->ready.SetValue(true);
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Frames(4);  // the social SDK answers its initialisation
    // An assertion that ends the test here, because a social sink that is not ready would queue
    // its event and the Facebook row would fail for the wrong reason.
    ASSERT_TRUE(facebook->IsInitialized());

    const RouteCase cases[] = {
        {"UA (12)", AnalyticsType::UA, false, true, false, true},
        {"Amplitude (16)", AnalyticsType::Amplitude, true, false, false, false},
        {"Facebook (1)", AnalyticsType::Facebook, false, false, true, false},
        {"All (28) leaves out the social sink", AnalyticsType::All, true, true, false, true},
        {"None", AnalyticsType::None, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Each row starts from empty records, so the sizes below count the events of this row
        // alone.
        productSdk->ClearRecords();
        attributionSdk->ClearRecords();
        socialSdk->ClearRecords();
        appSdk->ClearRecords();
        Hub().CustomEvent("e", AnalyticsParameters{{"a", 1}}, c.flags, false);
        // The exact count also catches an event delivered twice to the same sink.
        EXPECT_EQ(productSdk->Logged().size(), c.amplitude ? 1u : 0u) << c.label;
        EXPECT_EQ(attributionSdk->Events().size(), c.appsflyer ? 1u : 0u) << c.label;
        EXPECT_EQ(socialSdk->Events().size(), c.facebook ? 1u : 0u) << c.label;
        EXPECT_EQ(appSdk->Events().size(), c.firebase ? 1u : 0u) << c.label;
    }
}

TEST_F(AnalyticsScene, NothingLeavesBeforeConsentAndTheQueueGoesOutInOrderOnceGiven) {
    Build();
    // The hosted suite is made ready first, so that consent is the one thing still holding its
    // events back.
    readiness->ready.SetValue(true);
    ASSERT_EQ(Hub().SendStatus, AnalyticsStatus::Awaiting);
    Hub().CustomEvent("first", {}, AnalyticsType::All, false);
    Hub().CustomEvent("second", {}, AnalyticsType::All, false);
    EXPECT_TRUE(productSdk->Logged().empty()) << "consent not yet given: nothing is sent";
    EXPECT_TRUE(attributionSdk->Events().empty());
    EXPECT_TRUE(appSdk->Events().empty());
    EXPECT_EQ(amplitude->AwaitingAnalyticsEvents.size(), 2u);

    // Capturing starts after the two events were queued, so the counted lines come from the
    // release of the queue.
    engine::ScopedLogCapture log;
    // The queues are released inside this call: no frame is stepped before the results are read.
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    EXPECT_EQ(AmplitudeNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(HostedNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(amplitude->AwaitingAnalyticsEvents.empty());
    // An event without parameters is logged with an empty pair of brackets after its name.
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "[event_amplitude] first ()"), 1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "[event_firebase] second ()"), 1u);
}

// A run that never settles consent fills every sink's queue; from then on each event drops the
// oldest. The log says so once and then counts, instead of a line per dropped event.
TEST_F(AnalyticsScene, EventsDroppedFromAFullQueueAreLoggedOnceAndThenCounted) {
    Build();
    readiness->ready.SetValue(true);
    ASSERT_EQ(Hub().SendStatus, AnalyticsStatus::Awaiting);
    constexpr size_t kCap = Orvik::Ads::AnalyticsManager::kMaxAwaitingEvents;
    // Fills the queue exactly to its cap, which drops nothing yet, so the first "late" event below
    // causes the first drop.
    for (size_t i = 0; i < kCap; ++i) Hub().CustomEvent("early", {}, AnalyticsType::Amplitude, false);
    engine::ScopedLogCapture log;
    // 12,345 drops pass 1, 10, 100, 1,000 and 10,000 but stay below 100,000, which makes five log
    // lines. The last 2,345 drops add no line.
    constexpr size_t kDropped = 12'345;
    for (size_t i = 0; i < kDropped; ++i) Hub().CustomEvent("late", {}, AnalyticsType::Amplitude, false);
    EXPECT_EQ(amplitude->AwaitingAnalyticsEvents.size(), kCap);
    EXPECT_EQ(amplitude->AwaitingAnalyticsEvents.back().Name(), "late") << "the newest are kept";
    // The 1st, 10th, 100th, 1,000th and 10,000th.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[event_amplitude]"), 5u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "(10000 dropped so far in this run)"));
}

TEST_F(AnalyticsScene, RefusedConsentDropsTheQueueAndEveryLaterEventUntilItChanges) {
    Build();
    // Consent is still awaited here, so this event sits in the hosted sink's queue when the
    // refusal arrives.
    Hub().CustomEvent("before_refusal", {}, AnalyticsType::Firebase, false);
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_TRUE(firebase->AwaitingAnalyticsEvents.empty());
    EXPECT_TRUE(attributionSdk->IsAnonymized());
    // Under a refusal an event is discarded instead of queued, otherwise a later consent would
    // send what was recorded while the player had refused.
    Hub().CustomEvent("while_refused", {}, AnalyticsType::All, false);
    EXPECT_TRUE(firebase->AwaitingAnalyticsEvents.empty());

    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    readiness->ready.SetValue(true);
    Hub().CustomEvent("after_consent", {}, AnalyticsType::All, false);
    // Comparing the whole list shows that neither the event from before the refusal nor the one
    // sent during it comes back with the new consent.
    EXPECT_EQ(HostedNames(), (std::vector<std::string>{"after_consent"}));
    EXPECT_EQ(AmplitudeNames(), (std::vector<std::string>{"after_consent"}));
}

TEST_F(AnalyticsScene, EventsWaitForTheHostedSuiteAndGoOutInTheirOrderWhenItIsReady) {
    Build();
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Frames(1);  // start hooks: the hosted sink listens for readiness
    Hub().CustomEvent("one", {}, AnalyticsType::Firebase, false);
    Hub().CustomEvent("two", {}, AnalyticsType::Firebase, false);
    EXPECT_TRUE(appSdk->Events().empty());

    engine::ScopedLogCapture log;
    // Readiness alone releases the queue, within this call, because consent was given earlier.
    readiness->ready.SetValue(true);
    EXPECT_EQ(HostedNames(), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(appSdk->CollectionEnabled());
    const auto records = log->Records();
    std::vector<std::string> lines;
    // Other parts may log too, so only messages that begin with the sink's tag are kept; rfind
    // with position 0 is a starts-with test.
    for (auto& r : records)
        if (r.message.rfind("[event_firebase]", 0) == 0) lines.push_back(r.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"[event_firebase] one ()", "[event_firebase] two ()"}));
}

TEST_F(AnalyticsScene, TheSocialSinkWaitsForItsSdkAndFollowsConsentWithItsSwitches) {
    Build();
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // No frame has run since Build(), so the social SDK has not started and the event is queued
    // although consent is given.
    Hub().CustomEvent("early", {}, AnalyticsType::Facebook, false);
    EXPECT_TRUE(socialSdk->Events().empty());
    Frames(4);
    EXPECT_EQ(SocialNames(), (std::vector<std::string>{"early"}));
    EXPECT_TRUE(socialSdk->AutoLogAppEvents());
    EXPECT_TRUE(socialSdk->AdvertiserIdCollection());
    EXPECT_EQ(socialSdk->Activations(), 1);

    // The SDK stays started when consent is withdrawn; what changes is that its own logging and
    // advertiser id switches go off.
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_FALSE(socialSdk->AutoLogAppEvents());
    EXPECT_FALSE(socialSdk->AdvertiserIdCollection());
}

TEST_F(AnalyticsScene, AFailedSocialInitialisationIsLoggedOnceAndItsSinkKeepsQueueing) {
    // Has to be set before Build() and the frames that follow, since the SDK reads its outcome
    // when it is initialised.
    socialSdk->Settings().initSucceeds = false;
    engine::ScopedLogCapture log;
    Build();
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Hub().CustomEvent("kept", {}, AnalyticsType::Facebook, false);
    // Ten frames are well beyond the four a successful start is given elsewhere, so a second
    // attempt would show up in InitCalls().
    Frames(10);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Failed to Initialize the Facebook SDK"), 1u);
    EXPECT_EQ(socialSdk->InitCalls(), 1) << "no retry";
    EXPECT_TRUE(socialSdk->Events().empty());
    EXPECT_EQ(facebook->AwaitingAnalyticsEvents.size(), 1u);
}

// The reverse of the usual order: the hub already holds the refusal when the sinks are built, and
// they must take it over without another status change.
TEST_F(AnalyticsScene, ASinkJoiningARefusingHubTakesTheRefusalAtOnce) {
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    Build();
    EXPECT_EQ(amplitude->SendStatus, AnalyticsStatus::Disabled);
    EXPECT_EQ(appsflyer->SendStatus, AnalyticsStatus::Disabled);
    EXPECT_TRUE(attributionSdk->IsAnonymized());
    const auto& options = productSdk->TrackingOptions();
    // Stops the test if the list is not complete, as front() and back() may not be called on an
    // empty vector.
    ASSERT_EQ(options.size(), 7u);
    EXPECT_EQ(options.front(), (std::pair<std::string, bool>{"disableCity", true}));
    EXPECT_EQ(options.back(), (std::pair<std::string, bool>{"disableIDFV", false}));
}

TEST_F(AnalyticsScene, ADisabledSinkLeavesTheHubAndAnEnabledOneJoinsItAgain) {
    Build();
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // Disabling the component takes the sink out of the hub, so "away" is neither sent nor queued
    // for it, and only "back" is found after it joins again.
    amplitude->SetEnabled(false);
    Hub().CustomEvent("away", {}, AnalyticsType::Amplitude, false);
    amplitude->SetEnabled(true);
    Hub().CustomEvent("back", {}, AnalyticsType::Amplitude, false);
    EXPECT_EQ(AmplitudeNames(), (std::vector<std::string>{"back"}));
}

TEST_F(AnalyticsScene, DefaultParametersFollowTheEventsOwnAndAClashKeepsTheEventFromEverySink) {
    Build();
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // Fillers run in the order they were added, and each receives the parameters as the one before
    // it returned them.
    Hub().AddParametersFiller([](const AnalyticsParameters& in) {
        AnalyticsParameters out = in;
        out["session_inhouse_id"] = 3;
        return out;
    });
    Hub().AddParametersFiller([](const AnalyticsParameters& in) {
        AnalyticsParameters out = in;
        // Is true only if the first filler's key is already there, which makes the chaining
        // visible in the result.
        out["is_online_session"] = in.count("session_inhouse_id") ? true : false;
        return out;
    });

    Hub().CustomEvent("with_defaults", AnalyticsParameters{{"level", 2}}, AnalyticsType::Amplitude, true);
    Hub().CustomEvent("without_defaults", AnalyticsParameters{{"level", 2}}, AnalyticsType::Amplitude, false);
    ASSERT_EQ(productSdk->Logged().size(), 2u);
    // Joins the properties in the order they are stored, so the comparison covers their order as
    // well as their values.
    auto text = [](const sdk::ProductAnalytics::Properties& properties) {
        std::string out;
        for (const auto& [key, value] : properties) out += key + "=" + value.dump() + ";";
        return out;
    };
    EXPECT_EQ(text(productSdk->Logged()[0].properties), "level=2;session_inhouse_id=3;is_online_session=true;");
    EXPECT_EQ(text(productSdk->Logged()[1].properties), "level=2;");

    engine::ScopedLogCapture log;
    // The event brings a key that the first filler also sets. The whole event is dropped with an
    // error that names it, instead of one value silently replacing the other.
    Hub().CustomEvent("clash", AnalyticsParameters{{"session_inhouse_id", 9}}, AnalyticsType::All, true);
    EXPECT_EQ(productSdk->Logged().size(), 2u) << "the clashing event reaches no sink";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "clash"));
}

TEST_F(AnalyticsScene, AwaitingConsentKeepsTheProductAnalyticsOptionsClosed) {
    Build();
    // The options are "disable" switches, so true means closed. The one named disableIDFV is left
    // out because it is false even while consent is awaited.
    for (const auto& [name, value] : productSdk->TrackingOptions())
        if (name != "disableIDFV") EXPECT_TRUE(value) << name << " while consent is awaited";
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // With consent every switch is open, and the service is initialised without the hosted suite
    // ever having been made ready.
    for (const auto& [name, value] : productSdk->TrackingOptions()) EXPECT_FALSE(value) << name;
    EXPECT_TRUE(productSdk->TrackingSessionEvents());
    EXPECT_TRUE(productSdk->IsInitialized());
}
