/*
 * Registers the game's panel table with the panel manager and checks it in two ways: as data,
 * against the table itself, and in use, by showing and hiding five panel classes through the typed
 * calls. One generic lambda does the second part. It gets its class from the type of a null
 * pointer and steps frames until the manager reports the panel shown or its commands finished.
 */
#include "framework/ui/PanelsFixture.h"

#include "framework/ui/UIPanelsGuidProviderAttribute.h"
#include "framework/ui/boards/ConfirmPopupPanel.h"
#include "framework/ui/boards/DialoguePopupPanel.h"
#include "framework/ui/boards/LoadingPanel.h"
#include "framework/ui/boards/NotificationPopupPanel.h"
#include "framework/ui/boards/TransactPanel.h"
#include "ui/UIPanels.h"

using namespace panelstest;

// The game's table is the one marked table: every panel class it names opens the shipped
// template of that class.
TEST_F(PanelsTest, TheGamesPanelTableOpensTheShippedTemplateOfEachClass) {
    UIPanels::Register();
    // The destructor takes the table out again on every way out of the test, so the registration
    // doesn't reach tests that run later in the process.
    struct Unregister {
        ~Unregister() { UI::UIPanelsGuidProviderAttribute::Unregister("UIPanels"); }
    } unregister;
    EXPECT_EQ(Manager().PanelGuids(), UIPanels::Panels);

    auto check = [&](auto typed, const char* name) {
        using T = std::remove_pointer_t<decltype(typed)>;
        auto guid = Manager().GetGuidByPanelType<T>();
        // ASSERT returns from the lambda only: a class without a guid skips its own show and hide,
        // and the checks of the other classes still run.
        ASSERT_TRUE(guid.has_value()) << name;
        Manager().ShowPanel<T>(nullptr, nullptr, nullptr, true);
        EXPECT_TRUE(FramesUntil([&] { return Manager().IsShow<T>(); }, 30)) << name;
        EXPECT_NE(Manager().TryGetPanel<T>(), nullptr) << name;
        Manager().HidePanel<T>(nullptr, true);
        EXPECT_TRUE(FramesUntil([&] { return Manager().CommandsInProgress().empty(); }, 30)) << name;
    };
    check(static_cast<Orvik::Modules::Core::UI::MessageBoards::ConfirmPopupPanel*>(nullptr), "confirm");
    check(static_cast<Orvik::Modules::Core::UI::MessageBoards::DialoguePopupPanel*>(nullptr), "dialogue");
    check(static_cast<Orvik::Modules::Core::UI::MessageBoards::NotificationPopupPanel*>(nullptr), "notification");
    check(static_cast<Meta::UI::MessageBoards::LoadingPanel*>(nullptr), "loading");
    check(static_cast<Orvik::TransactScreen::UI::Panels::TransactPanel*>(nullptr), "curtain");
}
