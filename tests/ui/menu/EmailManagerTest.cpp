/*
 * Checks how support mails are turned into mailto addresses and handed to the system. Escape and
 * MailtoUrl are compared as plain text, then SendEmail runs against a recording opener that keeps
 * the addresses instead of launching anything.
 */
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "ui/menu/EmailManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(EmailManager, EscapesEveryPartSoNothingAddsItsOwnMailFields) {
    struct Case { const char* text; const char* escaped; };
    const Case cases[] = {
        {"Zesto Run!", "Zesto%20Run%21"},
        {"a+b c", "a%2Bb%20c"},                      // a literal plus stays a plus, a space is %20
        {"\n\n\nDevice: Pixel 7\n", "%0A%0A%0ADevice%3A%20Pixel%207%0A"},
        {"x&cc=evil@example.com", "x%26cc%3Devil%40example.com"},
        {"Région", "R%C3%A9gion"},                   // UTF-8 bytes
        {"keep-_.*", "keep-_.*"},
    };
    for (const Case& c : cases) EXPECT_EQ(EmailManager::Escape(c.text), c.escaped) << c.text;

    EXPECT_EQ(EmailManager::MailtoUrl("support@zesto.example", "Zesto Run!", "a+b"),
              "mailto:support@zesto.example?subject=Zesto%20Run%21&body=a%2Bb");
    // The address keeps its at signs, while the question mark and equals sign become %3F and %3D.
    // The one query left is the subject and body that MailtoUrl adds.
    EXPECT_EQ(EmailManager::MailtoUrl("me@x.example?bcc=spy@y.example", "s", "b"),
              "mailto:me@x.example%3Fbcc%3Dspy@y.example?subject=s&body=b");
}

TEST(EmailManager, OpensTheAddressThroughTheSystemOpener) {
    auto opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Platform::SetUrlOpener(opener);
    engine::ScopedLogCapture log;
    EXPECT_TRUE(EmailManager::SendEmail("help@zesto.example", "Zesto Run!", "\nhi\n"));
    ASSERT_EQ(opener->Urls().size(), 1u);
    EXPECT_EQ(opener->Urls()[0], "mailto:help@zesto.example?subject=Zesto%20Run%21&body=%0Ahi%0A");

    EXPECT_FALSE(EmailManager::SendEmail("", "Zesto Run!", "body"));
    // Still one entry: an empty address is refused before the opener is reached.
    EXPECT_EQ(opener->Urls().size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no address"));
    // The opener is global to the process, so it is reset for the tests that follow.
    engine::Platform::SetUrlOpener(nullptr);
}

}  // namespace
