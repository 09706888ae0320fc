/*
 * Checks the analytics value types, their text forms and flag arithmetic, and a dummy analytics
 * service that accepts events silently but logs a change of consent.
 */
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsStatusExtension.h"
#include "framework/analytics/AnalyticsType.h"
#include "framework/analytics/OrvikAnalitycsDummy.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Orvik::Core::Platform::Analytics;

TEST(AnalyticsEventTest, TextFormAndParameters) {
    AnalyticsEvent event("e");
    // The parentheses are written even without parameters, and values are quoted whatever their
    // type: below, the number 1 becomes "1" and true becomes "True".
    EXPECT_EQ(event.ToString(), "e ()");
    event.AddParameter("a", 1).AddParameter("b", "x");
    EXPECT_EQ(event.ToString(), R"(e ("a": "1", "b": "x"))");
    // A repeated key is rejected with an exception and leaves the event as it was, still with two
    // parameters.
    EXPECT_THROW(event.AddParameter("a", 2), std::invalid_argument);
    EXPECT_EQ(event.Parameters().size(), 2u);

    AnalyticsEvent copy = event;
    copy.AddParameter("c", true);
    EXPECT_EQ(event.Parameters().size(), 2u) << "events are values";
    EXPECT_EQ(copy.ToString(), R"(e ("a": "1", "b": "x", "c": "True"))");
}

TEST(AnalyticsTypeTest, FlagsAndStatus) {
    EXPECT_EQ(static_cast<int>(AnalyticsType::UA), 12);
    // 28 is 12 + 16, so All contains both bits of UA and one more; a flag outside that sum, such
    // as Facebook, is not matched although the name suggests it.
    EXPECT_EQ(static_cast<int>(AnalyticsType::All), 28);
    EXPECT_TRUE(HasFlag(AnalyticsType::UA, AnalyticsType::Firebase));
    EXPECT_TRUE(HasFlag(AnalyticsType::UA, AnalyticsType::Appsflyer));
    EXPECT_FALSE(HasFlag(AnalyticsType::UA, AnalyticsType::Amplitude));
    EXPECT_FALSE(HasFlag(AnalyticsType::All, AnalyticsType::Facebook));
    EXPECT_TRUE(HasFlag(AnalyticsType::Default, AnalyticsType::Amplitude));
    EXPECT_TRUE(HasFlag(AnalyticsType::Facebook | AnalyticsType::Firebase, AnalyticsType::Facebook));

    using Orvik::Core::Analytics::AnalyticsStatusExtension;
    EXPECT_TRUE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Enabled));
    // An answer still awaited counts as enabled; of these three states just Disabled turns
    // analytics off.
    EXPECT_TRUE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Awaiting));
    EXPECT_FALSE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Disabled));
}

TEST(OrvikAnalitycsDummyTest, AcceptsEverythingAndLogsConsent) {
    Modules::Core::Scripts::OrvikAnalitycsDummy analytics;
    Orvik::Core::Platform::Interfaces::IAnalytics& api = analytics;
    EXPECT_TRUE(api.ParametersFiller().empty());
    engine::ScopedLogCapture log;
    api.CustomEvent("LEVEL_START", {{"level", 3}}, AnalyticsType::All, true);
    api.CustomEvent(AnalyticsEvent("x"));
    // Checked before the consent call, because that call does write to the log.
    EXPECT_TRUE(log->Records().empty());
    api.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info,
                              "Modules::Core::Scripts::OrvikAnalitycsDummy. OnShareAnalyticsDataValueSet: Disabled "
                              "(IsEnabled=False)"));
}

}  // namespace
