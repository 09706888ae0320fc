/*
 * Exercises the signal bus: a container declares signal types, handlers subscribe through the bus,
 * and Fire calls them. The fixture installs the bus before it resolves it, and DeclareSignal
 * depends on that install too. Misuse is expected to end in a log entry, not an exception, so most
 * tests count captured messages. One test links a child container to see how two buses share
 * declarations.
 */
#include "DiFixture.h"

#include "engine/di/SignalBus.h"
#include "engine/di/SignalBusInstaller.h"

namespace ditest {
namespace {

using engine::Container;
using engine::LogLevel;

struct AdsInitedSignal {
    bool success = true;
};
struct ScoreSignal {
    int score = 0;
};
// No test declares this type, so it serves the error paths.
struct UnknownSignal {};

class SignalBusTest : public DiTest {
protected:
    SignalBusTest() {
        engine::SignalBusInstaller::Install(container);
        bus = container.Resolve<engine::SignalBus>();
    }
    Container container;
    std::shared_ptr<engine::SignalBus> bus;
    engine::ScopedLogCapture log;
};

TEST_F(SignalBusTest, SubscribersGetFiredSignalsUntilTheirSubscriptionEnds) {
    container.DeclareSignal<ScoreSignal>();
    std::vector<int> seen;
    auto first = bus->Subscribe<ScoreSignal>([&](const ScoreSignal& s) { seen.push_back(s.score); });
    {
        // The subscription ends when its handle goes out of scope at the closing brace. Firing 2
        // inside the block adds 2 and 20, and firing 3 after it adds 3 alone.
        auto second = bus->Subscribe<ScoreSignal>([&](const ScoreSignal& s) { seen.push_back(s.score * 10); });
        bus->Fire(ScoreSignal{2});
    }
    bus->Fire(ScoreSignal{3});
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 3}));
    EXPECT_EQ(container.Resolve<engine::SignalBus>(), bus);
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
}

TEST_F(SignalBusTest, UndeclaredSignalsAreLoggedNotThrown) {
    EXPECT_NO_THROW(bus->Fire(UnknownSignal{}));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Fired signal"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "UnknownSignal"));
    // Still returns a handle, but an inactive one. The error it logs is the second to name the
    // signal, after the one from Fire.
    auto subscription = bus->Subscribe<UnknownSignal>([](const UnknownSignal&) {});
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_EQ(log->Count(LogLevel::Error, "UnknownSignal"), 2u);
}

TEST_F(SignalBusTest, FiringWithoutSubscribersWarnsUnlessOptional) {
    container.DeclareSignal<ScoreSignal>();
    container.DeclareSignal<AdsInitedSignal>().OptionalSubscriber();
    bus->Fire<AdsInitedSignal>();
    // Nobody listens in either case, but OptionalSubscriber makes that acceptable for this signal,
    // so the count stays at 0.
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
    bus->Fire<ScoreSignal>();
    EXPECT_EQ(log->Count(LogLevel::Warning, "no subscribers"), 1u);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(SignalBusTest, ASceneBusForwardsWhatOnlyTheProjectDeclares) {
    container.DeclareSignal<AdsInitedSignal>();
    Container scene(&container);
    engine::SignalBusInstaller::Install(scene);
    scene.DeclareSignal<ScoreSignal>();
    auto sceneBus = scene.Resolve<engine::SignalBus>();
    ASSERT_NE(sceneBus, bus);

    int projectSeen = 0;
    auto a = bus->Subscribe<AdsInitedSignal>([&](const AdsInitedSignal&) { ++projectSeen; });
    // The scene does not declare this signal, so its bus passes both Subscribe and Fire on to the
    // project's bus. Two handlers and two fires give 4.
    auto b = sceneBus->Subscribe<AdsInitedSignal>([&](const AdsInitedSignal&) { ++projectSeen; });
    sceneBus->Fire(AdsInitedSignal{});
    bus->Fire(AdsInitedSignal{});
    EXPECT_EQ(projectSeen, 4);
    // Declarations are not passed upwards: what the scene declares stays unknown to the project's
    // bus.
    EXPECT_FALSE(bus->IsDeclared<ScoreSignal>());
    EXPECT_TRUE(sceneBus->IsDeclared<ScoreSignal>());
}

TEST_F(SignalBusTest, DeclaringWithoutABusIsAnError) {
    Container bare;
    // The failure shows in the returned object, which the caller can test with IsValid.
    EXPECT_FALSE(bare.DeclareSignal<ScoreSignal>().IsValid());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no SignalBus is installed"));
}

}  // namespace
}  // namespace ditest
