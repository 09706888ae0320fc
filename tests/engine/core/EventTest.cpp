/*
 * Covers what an event promises its listeners: a listener is called while its Subscription lives,
 * a raise leaves out listeners added or removed while it runs, an exception in one listener does
 * not keep the next from running, and a Subscription may outlive its event.
 */
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

TEST(EventTest, SubscriptionEndsWithItsHandle) {
    engine::Event<int> e;
    int sum = 0;
    {
        auto sub = e.Subscribe([&](int v) { sum += v; });
        e.Raise(2);
        EXPECT_TRUE(e.HasListeners());
    }
    e.Raise(5);
    // Only the raise inside the block was heard: 2, not 2 + 5.
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(e.HasListeners());
}

TEST(EventTest, RaiseWorksOverASnapshot) {
    engine::Event<> e;
    std::vector<std::string> calls;
    // An optional can be declared before the first listener captures it, filled after, and emptied
    // from inside the raise.
    std::optional<engine::Subscription> second;
    std::vector<engine::Subscription> added;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        second.reset();                                                     // removed during the raise: not called
        added.push_back(e.Subscribe([&] { calls.push_back("added"); }));  // added during the raise: not called now
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Ends the subscription made during the first raise, which would otherwise be called in the
    // next one.
    added.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventTest, ThrowingListenerIsLoggedAndOthersRun) {
    engine::ScopedLogCapture log;
    engine::Event<> e;
    int ran = 0;
    auto a = e.Subscribe([] { throw std::runtime_error("listener broke"); });
    auto b = e.Subscribe([&] { ++ran; });
    e.Raise();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "listener broke"));
}

TEST(EventTest, SubscriptionOutlivingTheEventIsSafe) {
    engine::Subscription sub;
    {
        engine::Event<> e;
        sub = e.Subscribe([] {});
    }
    sub.Unsubscribe();
    EXPECT_FALSE(sub.IsActive());
}
