/*
 * Drives the message boards, the loading panel and the curtain through the panel manager, stepping
 * frames by hand. A test shows a panel with a data object, steps until it settles or a condition
 * holds, and checks labels, callbacks and whether the manager still shows it. A hidden panel is
 * destroyed some frames later, so tests that look past a hide hold an engine::Ref, which turns
 * empty when the panel goes. LoadingTest adds a fixed step and a record of the awaiter's show and
 * hide events stamped with game time.
 */
#include "PanelsFixture.h"

#include "framework/ui/boards/ConfirmPopupPanel.h"
#include "framework/ui/boards/DialoguePopupPanel.h"
#include "framework/ui/boards/LoadingPanel.h"
#include "framework/ui/boards/NotificationPopupPanel.h"
#include "framework/ui/boards/TransactPanel.h"
#include "framework/ui/boards/TransactPanelExtension.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace panelstest;
using namespace Orvik::Modules::Core::UI::MessageBoards;
using Meta::UI::MessageBoards::LoadingPanel;
using Orvik::TransactScreen::UI::Panels::TransactData;
using Orvik::TransactScreen::UI::Panels::TransactPanel;
using Orvik::TransactScreen::UI::Panels::TransactPanelExtension;

TEST_F(PanelsTest, ButtonLabelsComeFromTheButtonTypeOrTheTemplate) {
    struct Case {
        UiMessageBoardButtonType type;
        const char* label;
    };
    // None has no label of its own, so the template's "OK" stays, while the Ok type writes "Ok";
    // the letter case tells the two apart.
    for (const Case& c : {Case{UiMessageBoardButtonType::None, "OK"}, Case{UiMessageBoardButtonType::Ok, "Ok"},
                          Case{UiMessageBoardButtonType::No, "No"}, Case{UiMessageBoardButtonType::Confirm, "Confirm"},
                          Case{UiMessageBoardButtonType::Exit, "Exit"}}) {
        auto* board = ShowAndSettle<ConfirmPopupPanel>(
            kConfirm, std::make_shared<ConfirmPopupPanelData>("m", UiMessageBoardButton(c.type, nullptr)));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->m_buttonName->GetText(), c.label) << static_cast<int>(c.type);
        Manager().HidePanel(kConfirm);
        // The cases share one panel id, so the hide has to run to its end before the next show,
        // which could otherwise meet the old board.
        ASSERT_TRUE(FramesUntil([&] { return Manager().CommandsInProgress().empty(); }));
        Frames(1);
    }
}

TEST_F(PanelsTest, EachBoardButtonRunsItsActionThenClosesTheBoard) {
    struct Case {
        const char* name;
        std::string guid;
        const char* button;
        const char* expected;
    };
    const std::vector<Case> cases = {{"confirm", kConfirm, "Window/Button", "ok"},
                                     {"dialogue confirm", kDialogue, "Window/ConfirmButton", "yes"},
                                     {"dialogue decline", kDialogue, "Window/DeclineButton", "no"}};
    for (const Case& c : cases) {
        std::vector<std::string> clicks;
        std::shared_ptr<UI::UIPanelData> data;
        // The inner function copies the pointer because the parameter is gone once record returns,
        // and refers to clicks, which lives to the end of this pass.
        auto record = [&](const char* what) { return [&clicks, what] { clicks.push_back(what); }; };
        if (c.guid == kConfirm) {
            data = std::make_shared<ConfirmPopupPanelData>("Sure?", UiMessageBoardButton(UiMessageBoardButtonType::Ok, record("ok")));
        } else {
            data = std::make_shared<DialoguePopupPanelData>("Sure?",
                                                            UiMessageBoardButton(UiMessageBoardButtonType::Confirm, record("yes")),
                                                            UiMessageBoardButton(UiMessageBoardButtonType::No, record("no")));
        }
        engine::Ref<UI::UIPanel> board(ShowAndSettle(c.guid, data));
        ASSERT_TRUE(board) << c.name;
        engine::Transform* button = board->GetTransform().Find(c.button);
        ASSERT_NE(button, nullptr) << c.name;
        // Clicks through the event system instead of calling the handler, so the button's own
        // wiring is tested too.
        ASSERT_TRUE(eventSystem->Click(button->GetGameObject())) << c.name;
        // Comparing the whole list shows that the action ran once and that the other button's
        // action did not run.
        EXPECT_EQ(clicks, (std::vector<std::string>{c.expected})) << c.name;
        EXPECT_FALSE(Manager().IsShow(c.guid)) << c.name << ": the click closes the board";
        // IsShow is false at once, but the object goes later. Waiting for that keeps the two
        // dialogue cases, which share an id, apart.
        ASSERT_TRUE(FramesUntil([&] { return !board; })) << c.name;
    }
}

TEST_F(PanelsTest, ADialogueUpdateReplacesTheMessageAndActionsButKeepsTheLabels) {
    std::vector<std::string> clicks;
    auto* board = ShowAndSettle<DialoguePopupPanel>(
        kDialogue, std::make_shared<DialoguePopupPanelData>("Old", UiMessageBoardButton(UiMessageBoardButtonType::Ok, [&] { clicks.push_back("old"); }),
                                                            UiMessageBoardButton()));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_confirmButtonName->GetText(), "Ok");
    EXPECT_EQ(board->m_declineButtonName->GetText(), "Cancel") << "a None button keeps the template's label";
    // Showing a panel that is already up passes it new data. Fresh boards would read "Exit" and
    // "No" for these types, so the unchanged labels below show that an update leaves them alone.
    Manager().ShowPanel(kDialogue, std::make_shared<DialoguePopupPanelData>(
                                       "New", UiMessageBoardButton(UiMessageBoardButtonType::Exit, [&] { clicks.push_back("new"); }),
                                       UiMessageBoardButton(UiMessageBoardButtonType::No, nullptr)));
    Frames(2);
    EXPECT_EQ(board->m_message->GetText(), "New");
    EXPECT_EQ(board->m_confirmButtonName->GetText(), "Ok");
    EXPECT_EQ(board->m_declineButtonName->GetText(), "Cancel");
    board->OnConfirmButtonClick();
    // Only "new" is recorded, so the update replaced the old action and did not add to it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"new"}));
}

TEST_F(PanelsTest, ANotificationClosesItselfWhenItsLifeTimeHasPassed) {
    // An eighth is exact in binary, so 16 steps sum to exactly 2 and the frame count below does
    // not depend on rounding.
    const float dt = 0.125f;
    auto data = std::make_shared<NotificationPopupPanelData>("Saved");
    ASSERT_FLOAT_EQ(data->LifeTime(), 2.f);
    Manager().ShowPanel(kNotification, data);
    Frames(1, dt);
    // The show is still in progress after one frame, so the board is taken from its command.
    auto* board = Manager().CommandsInProgress().front()->Panel();
    ASSERT_NE(board, nullptr);
    engine::Ref<UI::UIPanel> ref(board);
    int askedAt = -1;
    bool wasShown = false;
    // Finds the first frame in which IsShow goes from true to false. Waiting for true first keeps
    // the frames before the board is up from counting as a close, and the cap of 40 ends the loop
    // with askedAt at -1 if it never closes.
    for (int frame = 2; frame <= 40 && askedAt < 0; ++frame) {
        Frames(1, dt);
        const bool shown = Manager().IsShow(kNotification);
        if (wasShown && !shown) askedAt = frame;
        wasShown = wasShown || shown;
    }
    // Initialize ran in frame 1 and counted that frame's 0.125 s; 16 frames make 2 s, and the
    // board asks to be hidden at the next step.
    EXPECT_EQ(askedAt, 17);
    // The hide has only been asked for, so the object still exists at this point.
    EXPECT_TRUE(ref);
}

TEST_F(PanelsTest, ANotificationUpdateRestartsItsCountAndAStoppedClockKeepsItOpen) {
    auto* board = ShowAndSettle<NotificationPopupPanel>(kNotification, std::make_shared<NotificationPopupPanelData>("One"));
    ASSERT_NE(board, nullptr);
    Frames(60);  // about 1.3 s since Initialize
    Manager().ShowPanel(kNotification, std::make_shared<NotificationPopupPanelData>("Two"));
    Frames(2);
    EXPECT_EQ(board->m_message->GetText(), "Two");
    EXPECT_LT(board->CurrentTime(), 0.1f);
    // About 1.3 s before the update and 1.5 s after it make 2.8 s, more than the 2 s life time, so
    // the board is still up only if the update restarted the count.
    Frames(90);
    EXPECT_TRUE(Manager().IsShow(kNotification)) << "1.5 s after the update it is still up";

    engine::Time::SetTimeScale(0.f);
    // With a running clock this would be about 10 s, so the life time is counted in scaled time.
    Frames(600);
    EXPECT_TRUE(Manager().IsShow(kNotification));
    // Roughly half a second of life is left, so the board closes well within the 60 frames
    // allowed.
    engine::Time::SetTimeScale(1.f);
    EXPECT_TRUE(FramesUntil([&] { return !Manager().IsShow(kNotification); }, 60));
}

class LoadingTest : public PanelsTest {
protected:
    void SetUp() override {
        awaiter = container->Resolve<Modules::Core::UI::UILoadingAwaiter>();
        // The handles are kept in a member so that the subscriptions last for the whole test. An
        // entry looks like "show@650".
        visuals.push_back(awaiter->LoadingVisualShow.Subscribe([this] { visual.push_back("show@" + Now()); }));
        visuals.push_back(awaiter->LoadingVisualHide.Subscribe([this] { visual.push_back("hide@" + Now()); }));
    }
    // Game time since the first frame, in milliseconds.
    std::string Now() const { return std::to_string(static_cast<int>(std::lround(engine::Time::TimeSinceLevelStart() * 1000))); }
    // Steps one frame, which already counts towards the spinner's delay, and takes the panel from
    // the show command still in progress. Returns null if there is no such command or its panel is
    // of another type.
    LoadingPanel* Show() {
        Manager().ShowPanel(kLoading);
        Frames(1, dt);
        auto commands = Manager().CommandsInProgress();
        return commands.empty() ? nullptr : dynamic_cast<LoadingPanel*>(commands.front()->Panel());
    }

    // Fits the delays under test: 0.5 s is 10 steps and 0.1 s is 2. The tolerance of 0.051 used
    // below is one step and a little for rounding.
    const float dt = 0.05f;
    std::shared_ptr<Modules::Core::UI::UILoadingAwaiter> awaiter;
    std::vector<std::string> visual;
    // Members are destroyed in reverse order, so these handles go before the list their callbacks
    // write to.
    std::vector<engine::Subscription> visuals;
};

TEST_F(LoadingTest, AShortWaitNeverShowsTheSpinner) {
    auto* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(awaiter->CurrentLoadingPanel(), panel);
    EXPECT_FLOAT_EQ(panel->m_bgImage->Color().a, 0.f);
    // With the frame inside Show this makes 6 steps, or 0.3 s, short of the 0.5 s after which the
    // spinner appears.
    Frames(5, dt);
    Manager().HidePanel(kLoading);
    engine::Ref<LoadingPanel> hiding(panel);
    // Runs until the panel is destroyed and checks at each step that a hide under way does not
    // bring up the spinner.
    while (hiding) {
        EXPECT_FALSE(hiding->ShowLoading());
        EXPECT_TRUE(hiding->CanHide().Value());
        Frames(1, dt);
    }
    Frames(10, dt);
    // Without a show event there is no hide event either, even after ten more frames.
    EXPECT_TRUE(visual.empty());
    EXPECT_EQ(awaiter->CurrentLoadingPanel(), nullptr);
}

TEST_F(LoadingTest, TheSpinnerShowsAfterHalfASecondAndStaysHalfASecondBeforeWaitsEnd) {
    const double start = engine::Time::TimeSinceLevelStart();
    auto* panel = Show();
    ASSERT_NE(panel, nullptr);
    const double shownAt = start;  // the show ran in the first frame
    (void)shownAt;
    ASSERT_TRUE(FramesUntil([&] { return panel->ShowLoading(); }, 100, dt));
    const double spinnerAt = engine::Time::TimeSinceLevelStart();
    // start was taken before the frame inside Show. The accepted range, 0.499 to 0.601 s, leaves
    // room for that step and for a sum that lands one step late.
    EXPECT_NEAR(spinnerAt - start, 0.55, 0.051) << "the first tick at or after 0.5 s";
    EXPECT_FALSE(panel->CanHide().Value());
    EXPECT_TRUE(panel->m_loadingTransform->GetGameObject().ActiveSelf());

    std::vector<std::string> order;
    Frames(2, dt);
    // The panel may not hide yet, so both waits are queued and neither callback runs during the
    // call.
    awaiter->Wait([&] { order.push_back("first@" + Now()); });
    awaiter->Wait([&] { order.push_back("second@" + Now()); });
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(FramesUntil([&] { return panel->CanHide().Value(); }, 100, dt));
    const std::string at = Now();
    // Both stamps equal the time at which hiding became allowed: the waits are released together,
    // in the order they were made.
    EXPECT_EQ(order, (std::vector<std::string>{"first@" + at, "second@" + at}));
    EXPECT_NEAR(engine::Time::TimeSinceLevelStart() - spinnerAt, 0.5, 0.051);
    EXPECT_NEAR(panel->m_bgImage->Color().a, 1.f, 1e-4f) << "the background faded in over 0.2 s";
    ASSERT_EQ(visual.size(), 1u);
    awaiter->Wait([&] { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late") << "a wait once it may hide runs at once";

    Manager().HidePanel(kLoading);
    Frames(1, dt);
    ASSERT_EQ(visual.size(), 2u);
    // A search limited to position 0 tests for a prefix, so the time after the "@" is left open.
    EXPECT_EQ(visual[1].rfind("hide@", 0), 0u);
}

TEST_F(LoadingTest, VisualShowComesATenthOfASecondAfterTheSpinnerAndNeverAfterAHide) {
    auto* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->ShowLoading(); }, 100, dt));
    const double spinnerAt = engine::Time::TimeSinceLevelStart();
    ASSERT_TRUE(FramesUntil([&] { return !visual.empty(); }, 10, dt));
    EXPECT_NEAR(engine::Time::TimeSinceLevelStart() - spinnerAt, 0.1, 0.051);
    // Drops the show event, so the count below covers only what the hide brings.
    visual.clear();
    Manager().HidePanel(kLoading);
    Frames(10, dt);
    ASSERT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].rfind("hide@", 0), 0u);

    // A hide that starts before the trigger has fired: no late "shown" after the "hidden".
    visual.clear();
    auto* second = Show();
    ASSERT_NE(second, nullptr);
    // The finer step of 0.01 s stops close to the spinner's start, well inside the 0.1 s before
    // the show event is due.
    ASSERT_TRUE(FramesUntil([&] { return second->ShowLoading(); }, 100, 0.01f));
    Manager().HidePanel(kLoading);
    // 0.3 s is three times that delay, so a show event left running would have arrived by now.
    Frames(30, 0.01f);
    EXPECT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].rfind("hide@", 0), 0u) << "no late \"shown\" after the \"hidden\"";
}

TEST_F(LoadingTest, WithoutALoadingPanelAWaitRunsAtOnceAndAPanelThatGoesReleasesItsWaits) {
    int ran = 0;
    // No panel is up, so the callback runs inside the call and ran is already 1 on the next line.
    awaiter->Wait([&] { ++ran; });
    EXPECT_EQ(ran, 1);

    auto* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->ShowLoading(); }, 100, dt));
    // The spinner is up and has not had its half second, so this wait is queued.
    awaiter->Wait([&] { ++ran; });
    Manager().HidePanel(kLoading);  // hidden before it may hide: its ticks stop
    EXPECT_EQ(ran, 1);
    Frames(30, dt);
    // Exactly 2: the queued wait is released once, although the panel never reached the point
    // where it may hide.
    EXPECT_EQ(ran, 2) << "the panel's end releases the queued wait";
    EXPECT_EQ(awaiter->QueuedCount(), 0u);
}

TEST_F(PanelsTest, TheCurtainShowsAtOnceAndItsNextCallDrivesTheAnimator) {
    int done = 0;
    // The first call creates the curtain. The later calls find it up and reach it as updates, and
    // those do drive the animator.
    TransactPanelExtension::SetTransactPanelOpen(Manager(), false, false, [&] { ++done; }, 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return Manager().IsShow(kTransact); }, 5)) << "a curtain without parts shows at once";
    auto* curtain = Manager().TryGetPanel<TransactPanel>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->m_animator->GetCurrentAnimatorStateInfo(0).name, "idle") << "the first data does not reach the animator";
    EXPECT_FALSE(curtain->IsOpen());

    std::vector<std::string> finished;
    // The handles stay in locals so that both subscriptions last to the end of the test.
    auto opened = curtain->EventOpenAnimationFinished.Subscribe([&](TransactPanel&) { finished.push_back("open"); });
    auto closed = curtain->EventCloseAnimationFinished.Subscribe([&](TransactPanel&) { finished.push_back("close"); });
    TransactPanelExtension::SetTransactPanelOpen(Manager(), true, false);
    EXPECT_TRUE(curtain->IsOpen());
    // No frame has been stepped since the call, so the animator changes state within it.
    EXPECT_EQ(curtain->m_animator->GetCurrentAnimatorStateInfo(0).name, "open");
    Frames(40);
    EXPECT_EQ(finished, (std::vector<std::string>{"open"}));
    EXPECT_FALSE(curtain->IsShow());
    TransactPanelExtension::SetTransactPanelOpen(Manager(), false, true);
    // With true as the last argument the close finishes within 3 frames, where the open was given
    // 40.
    Frames(3);
    EXPECT_EQ(finished, (std::vector<std::string>{"open", "close"}));
    EXPECT_TRUE(curtain->IsShow());
    // The callback from the first call has run once over all three calls.
    EXPECT_EQ(done, 1);
    // Only the first flag appears in the text, and it is written with a capital letter.
    EXPECT_EQ(TransactData(true, false).ToString(), "[TransactData IsOpen=True]");
}
