/*
 * Steps the panel manager frame by frame and checks what a request leads to. A show, load or
 * change does no work within the call; the frames stepped afterwards load the template, make the
 * panel, animate it and complete the command. The hide of a shown panel, by contrast, changes the
 * registry at once. The tests compare command results, panel states and the texts the fixture
 * records in `signals` and `events`. Where a panel is expected to be destroyed they hold an
 * `engine::Ref`, which turns false then, while a raw pointer would dangle.
 */
#include "PanelsFixture.h"

#include "framework/ui/UIPanelsGuidProviderAttribute.h"
#include "framework/ui/boards/ConfirmPopupPanel.h"
#include "framework/ui/boards/ConfirmPopupPanelData.h"
#include "framework/ui/boards/DialoguePopupPanel.h"
#include "framework/ui/boards/LoadingPanel.h"
#include "framework/ui/boards/NotificationPopupPanel.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Text.h"

using namespace panelstest;
using Orvik::Modules::Core::UI::MessageBoards::ConfirmPopupPanel;
using Orvik::Modules::Core::UI::MessageBoards::ConfirmPopupPanelData;
using Orvik::Modules::Core::UI::MessageBoards::DialoguePopupPanel;
using Orvik::Modules::Core::UI::MessageBoards::UiMessageBoardButton;
using Orvik::Modules::Core::UI::MessageBoards::UiMessageBoardButtonType;

namespace {
// Builds panel data around a message and a default button. The message is what the tests later
// read back from the panel's `m_message`, so it tells which request's data reached the panel.
std::shared_ptr<ConfirmPopupPanelData> Confirm(const std::string& message) {
    return std::make_shared<ConfirmPopupPanelData>(message, UiMessageBoardButton{});
}
}  // namespace

// The scene lookup has to come before the first `Manager()` call, because that call resolves the
// manager and so makes it.
TEST_F(PanelsTest, TheManagerIsMadeOnlyWhenAskedForAndTheAwaiterAtOnce) {
    EXPECT_EQ(scene->Find("UIManager"), nullptr) << "the manager is bound lazily";
    EXPECT_NE(container->TryResolve<Modules::Core::UI::UILoadingAwaiter>(), nullptr);
    UI::UIManager& m = Manager();
    EXPECT_EQ(&m, container->Resolve<UI::UIManager>().get()) << "one manager";
    EXPECT_EQ(m.PanelGuids().size(), 5u) << "without a marked table the framework's default table serves";
}

// Follows one show through its stages: requested, started with a panel in `Showing`, and finished
// with the panel registered. The signal is sent when the show starts, while the event, the action
// and the command's result wait for its end.
TEST_F(PanelsTest, AShowStartsOneFrameLaterAndCompletesOnceWhenThePanelStandsShown) {
    int actions = 0;
    CompletionLog log;
    auto command = Manager().ShowPanel(kConfirm, Confirm("Hello"), nullptr, [&] { ++actions; });
    log.Watch(command);
    EXPECT_FALSE(command->Started()) << "nothing starts within the call";
    EXPECT_EQ(command->Panel(), nullptr);

    // One frame is enough to start the command, load the template and make the panel, but not to
    // finish the show animation, so the state in between can be checked.
    Frames(1);
    ASSERT_TRUE(command->Started());
    auto* panel = dynamic_cast<ConfirmPopupPanel*>(command->Panel());
    ASSERT_NE(panel, nullptr) << "the template loads and the panel is made at the start";
    EXPECT_EQ(panel->PanelId, kConfirm);
    EXPECT_EQ(panel->State(), UI::UIPanel::PanelState::Showing);
    EXPECT_EQ(panel->m_message->GetText(), "Hello");
    EXPECT_FALSE(Manager().IsShow(kConfirm)) << "a panel is registered once its show has finished";
    EXPECT_EQ(Manager().TryGetPanel(kConfirm), nullptr);
    EXPECT_EQ(signals, (std::vector<std::string>{"show:" + kConfirm}));
    ASSERT_NE(panel->Canvas.Get(), nullptr);
    EXPECT_EQ(panel->Canvas->SortOrder(), 20) << "the panel sits on the layer of its sort order";
    EXPECT_EQ(panel->GetTransform().Parent()->GetGameObject().Name(), "PanelLayer_20");
    EXPECT_EQ(panel->UiCamera.Get(), Manager().UiCamera());

    // Waits for the command's own result rather than for `IsShow`, so the checks below prove that
    // the panel is already registered by the time the command completes.
    ASSERT_TRUE(FramesUntil([&] { return !log.results.empty(); }));
    EXPECT_EQ(log.results, (std::vector<bool>{true}));
    EXPECT_EQ(panel->State(), UI::UIPanel::PanelState::Show);
    EXPECT_TRUE(Manager().IsShow(kConfirm));
    EXPECT_TRUE(Manager().IsShow<ConfirmPopupPanel>());
    EXPECT_EQ(Manager().TryGetPanel<ConfirmPopupPanel>(), panel);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"shown:" + kConfirm}));
    // Half a second of further frames gives a repeated completion or action the chance to turn up
    // before the counts are compared again.
    Frames(30);
    EXPECT_EQ(log.results.size(), 1u) << "a command completes once";
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Manager().CommandsInProgress().empty());
}

// A show for an id that is already registered turns into an update command: the panel stays the
// same object and takes the new data. The action handed to that show is not run by the update, so
// `actions` stays at 0.
TEST_F(PanelsTest, AShowOfAShownPanelUpdatesItsDataAndRaisesNoShowEvent) {
    auto* panel = ShowAndSettle<ConfirmPopupPanel>(kConfirm, Confirm("First"));
    ASSERT_NE(panel, nullptr);
    // The setup show has recorded its own "shown:" entry, which has to go before the list can
    // prove that the update adds none.
    events.clear();
    int actions = 0;
    auto command = Manager().ShowPanel(kConfirm, Confirm("Second"), nullptr, [&] { ++actions; });
    EXPECT_NE(dynamic_cast<Cmd::UpdatePanelCommand*>(command.get()), nullptr);
    Frames(2);
    EXPECT_EQ(panel->m_message->GetText(), "Second");
    EXPECT_EQ(Manager().TryGetPanel(kConfirm), panel) << "the same panel";
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(events.empty());
}

// While a show for an id is still waiting to start, another show for it returns the same command.
// Its action is added behind the first one, but its data is not taken, so the panel reads "First"
// and the one command raises one event.
TEST_F(PanelsTest, TwoShowsInOneFrameShareOneCommandAndEachActionRunsOnceInOrder) {
    std::vector<std::string> order;
    auto first = Manager().ShowPanel(kConfirm, Confirm("First"), nullptr, [&] { order.push_back("first"); });
    auto second = Manager().ShowPanel(kConfirm, Confirm("Second"), nullptr, [&] { order.push_back("second"); });
    EXPECT_EQ(first, second);
    ASSERT_TRUE(FramesUntil([&] { return Manager().IsShow(kConfirm); }));
    // A few more frames after the panel is registered would let a second "shown:" entry or a
    // repeated action appear.
    Frames(5);
    EXPECT_EQ(Manager().TryGetPanel<ConfirmPopupPanel>()->m_message->GetText(), "First") << "the second data is dropped";
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown:" + kConfirm}));
}

// The hide comes in the same frame as the show, before the command could start. It cancels the
// command inside the call, which explains why the result is checked before any frame is stepped.
// The callback given to `HidePanel` does not run, as no panel was hidden.
TEST_F(PanelsTest, AHideBeforeTheShowStartedCancelsItAndNothingIsLoaded) {
    CompletionLog log;
    bool hidden = false;
    auto show = Manager().ShowPanel(kConfirm);
    log.Watch(show);
    Manager().HidePanel(kConfirm, [&] { hidden = true; });
    EXPECT_EQ(log.results, (std::vector<bool>{false})) << "the cancel completes the show at once";
    Frames(10);
    EXPECT_FALSE(show->Started());
    EXPECT_EQ(show->Panel(), nullptr);
    EXPECT_EQ(Manager().LayerCount(), 0u) << "no panel was made";
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.results.size(), 1u);

    // A later show starts afresh.
    EXPECT_NE(ShowAndSettle(kConfirm), nullptr);
}

// Here the show has started but not finished, so cancelling it leaves a panel to clear away. The
// show completes with false within the `HidePanel` call, then the panel plays its hide animation
// and is destroyed. As it was never registered as shown, neither the hide event nor the hide
// callback follows.
TEST_F(PanelsTest, AHideWhileThePanelAnimatesInHidesAndUnloadsItWithoutAHideEvent) {
    CompletionLog log;
    bool hidden = false;
    auto show = Manager().ShowPanel(kConfirm);
    log.Watch(show);
    // The first frame starts the show and makes the panel; after the second it is still animating
    // in, which the state check below confirms.
    Frames(2);
    engine::Ref<UI::UIPanel> panel(show->Panel());
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->State(), UI::UIPanel::PanelState::Showing);
    Manager().HidePanel(kConfirm, [&] { hidden = true; });
    EXPECT_EQ(log.results, (std::vector<bool>{false}));
    Frames(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->State(), UI::UIPanel::PanelState::Hiding) << "hidden with its animation";
    ASSERT_TRUE(FramesUntil([&] { return !panel; }));
    EXPECT_FALSE(Manager().IsShow(kConfirm));
    EXPECT_EQ(Manager().LayerCount(), 0u) << "the last panel of its order took its layer with it";
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.results.size(), 1u);
}

// The registry and the object part ways during a hide: the id is free as soon as `HidePanel`
// returns, while the panel lives on until its animation ends. The "starthide:" signal marks the
// first moment, "hide:" the frame in which the hide starts, and the hide event the request for
// destruction.
TEST_F(PanelsTest, TheHideOfAShownPanelTakesItOutAtOnceAndEndsWhenItIsDestroyed) {
    auto* raw = ShowAndSettle(kConfirm);
    ASSERT_NE(raw, nullptr);
    engine::Ref<UI::UIPanel> panel(raw);
    signals.clear();
    events.clear();
    std::vector<std::string> order;
    Manager().HidePanel(kConfirm, [&] { order.push_back("first"); });
    EXPECT_FALSE(Manager().IsShow(kConfirm));
    EXPECT_EQ(Manager().TryGetPanel(kConfirm), nullptr) << "out of the registry during its hide";
    EXPECT_EQ(signals, (std::vector<std::string>{"starthide:" + kConfirm}));
    // The panel is already out of the registry, yet this call is not lost: it joins the hide under
    // way, so its callback runs after the first one and no second signal or event is raised.
    Manager().HidePanel(kConfirm, [&] { order.push_back("second"); });

    Frames(1);
    EXPECT_EQ(panel->State(), UI::UIPanel::PanelState::Hiding);
    EXPECT_EQ(signals, (std::vector<std::string>{"starthide:" + kConfirm, "hide:" + kConfirm}));
    bool sawEvent = false;
    // Subscribed before the hide ends, so the handler runs inside the event itself. At that moment
    // the object is marked for destruction but still readable; one frame later the reference is
    // empty.
    auto watch = Manager().EventPanelHide.Subscribe([&](UI::UIPanel& p) {
        sawEvent = true;
        EXPECT_EQ(&p, panel.Get()) << "the hide event carries the panel in the frame it is sent for destruction";
        EXPECT_TRUE(p.GetGameObject().IsDestroyRequested());
    });
    ASSERT_TRUE(FramesUntil([&] { return sawEvent; }));
    Frames(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})) << "one hide serves both callers, in order";
    EXPECT_EQ(events, (std::vector<std::string>{"hidden:" + kConfirm}));
}

// Layers are shared by sort order and last as long as they hold a panel. With two boards on order
// 20, the first hide must leave the layer alone and the second must remove it; a later show then
// makes a new layer under the same name.
TEST_F(PanelsTest, TheLastPanelOfAnOrderTakesItsLayerAndTheNextMakesANewOne) {
    ASSERT_NE(ShowAndSettle(kConfirm), nullptr);
    ASSERT_NE(ShowAndSettle(kDialogue), nullptr);
    EXPECT_EQ(Manager().LayerCount(), 1u) << "both boards share order 20";
    // The count is checked first because this call could make a missing layer itself; with one
    // layer present it returns the one both boards sit on.
    engine::Ref<UI::PanelLayer> layer(Manager().GetOrCreateLayer(20));
    Manager().HidePanel(kConfirm);
    ASSERT_TRUE(FramesUntil([&] { return Manager().CommandsInProgress().empty(); }));
    // The command list is already empty here, so the extra frame gives a layer that was wrongly
    // marked for destruction time to disappear.
    Frames(1);
    EXPECT_TRUE(layer) << "the layer stays while it holds a panel";
    Manager().HidePanel(kDialogue);
    ASSERT_TRUE(FramesUntil([&] { return !layer; }));
    EXPECT_EQ(Manager().LayerCount(), 0u);
    auto* again = ShowAndSettle(kConfirm);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTransform().Parent()->GetGameObject().Name(), "PanelLayer_20");
}

// A hiding panel no longer holds its id, so a new show neither updates it nor waits for it. The
// check on `old` proves that the first panel still exists when the second is requested.
TEST_F(PanelsTest, AShowWhileTheOldPanelHidesMakesASecondPanelBesideIt) {
    engine::Ref<UI::UIPanel> old(ShowAndSettle(kConfirm));
    Manager().HidePanel(kConfirm);
    Frames(1);
    ASSERT_TRUE(old);
    auto* fresh = ShowAndSettle(kConfirm);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.Get());
}

// A failed load ends the command with false in place of leaving it in progress, logs the id and
// skips the show's action. The second half checks the same for plain loads, whose callbacks
// receive the result instead of a command.
TEST_F(PanelsTest, ATemplateThatCannotBeLoadedCompletesFalseWithAnError) {
    engine::ScopedLogCapture logs;
    CompletionLog log;
    bool ran = false;
    log.Watch(Manager().ShowPanel("0000000000000000000000000000dead", nullptr, nullptr, [&] { ran = true; }));
    Frames(3);
    EXPECT_EQ(log.results, (std::vector<bool>{false}));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Panel template '0000000000000000000000000000dead' could not be loaded"));
    EXPECT_TRUE(Manager().CommandsInProgress().empty());

    // The results are kept in the order they arrive: false for the unknown id, then true for the
    // dialogue. The failure therefore does not hold up the load requested after it.
    std::vector<bool> loads;
    Manager().LoadPanel("0000000000000000000000000000dead", [&](bool ok) { loads.push_back(ok); });
    Manager().LoadPanel(kDialogue, [&](bool ok) { loads.push_back(ok); });
    EXPECT_TRUE(loads.empty()) << "a load starts one frame later too";
    Frames(2);
    EXPECT_EQ(loads, (std::vector<bool>{false, true}));
    EXPECT_EQ(Manager().TryGetPanel(kDialogue), nullptr) << "a load makes no panel";
}

TEST_F(PanelsTest, PanelClassesFindTheirTemplatesThroughTheMarkedTables) {
    // A marked table overrides the default one; the first marked table to list a class wins.
    static const std::map<std::string, std::string> first = {
        {"Orvik.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", kDialogue}};
    static const std::map<std::string, std::string> second = {
        {"Orvik.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", kConfirm},
        {"Orvik.Modules.Core.UI.MessageBoards.DialoguePopupPanel", kDialogue}};
    // The order of registration decides here: both tables list `ConfirmPopupPanel`, and the lookup
    // below returns the dialogue's id given by the first table, not the id given by the second.
    UI::UIPanelsGuidProviderAttribute::Register("PanelTestFirst", first);
    UI::UIPanelsGuidProviderAttribute::Register("PanelTestSecond", second);
    // The tables are registered for the whole process and take the place of the default one. A
    // destructor removes them even if the test returns early, so that later tests find the default
    // table again.
    struct Unregister {
        ~Unregister() {
            UI::UIPanelsGuidProviderAttribute::Unregister("PanelTestFirst");
            UI::UIPanelsGuidProviderAttribute::Unregister("PanelTestSecond");
        }
    } unregister;

    EXPECT_EQ(Manager().GetGuidByPanelType<ConfirmPopupPanel>(), kDialogue);
    EXPECT_EQ(Manager().GetGuidByPanelType<DialoguePopupPanel>(), kDialogue);
    // The two tables hold three entries in all, but `ConfirmPopupPanel` appears in both and counts
    // once, which leaves two classes.
    EXPECT_EQ(Manager().PanelGuids().size(), 2u) << "the default table serves only without a marked one";

    engine::ScopedLogCapture logs;
    // A class without a table entry fails within the call and returns null, unlike an id whose
    // template cannot be loaded: that one gets a command which completes with false.
    EXPECT_EQ(Manager().ShowPanel<Meta::UI::MessageBoards::LoadingPanel>(), nullptr);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Meta.UI.MessageBoards.LoadingPanel"));
    EXPECT_TRUE(Manager().CommandsInProgress().empty()) << "no command is made for an unknown class";
}

// The dialogue is listed twice around the confirm popup. Its second entry must neither raise
// another "shown:" event nor add a third child to the layer.
TEST_F(PanelsTest, StartPanelsShowOnceEachInListOrder) {
    UI::UIManager& m = Manager();
    // Set after the manager was made but before a frame is stepped; the list still takes effect,
    // so it is read later than the manager's creation.
    m.m_startPanels = {kDialogue, kConfirm, kDialogue};
    ASSERT_TRUE(FramesUntil([&] { return m.IsShow(kConfirm) && m.IsShow(kDialogue); }));
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"shown:" + kDialogue, "shown:" + kConfirm}));
    EXPECT_EQ(scene->Find("UIManager/Layers/PanelLayer_20")->GetTransform().ChildCount(), 2u);
}

// A change keeps the old panel in place until the new template has loaded, so the screen is not
// left empty while loading. The frame counts trace this: after two frames the old panel is still
// shown, after the third it is hiding. The whole change raises a single "changed:" event and no
// "shown:" or "hidden:" entry.
TEST_F(PanelsTest, AChangeShowsTheNewPanelThenHidesTheOldOneBesideIt) {
    auto* raw = ShowAndSettle(kConfirm);
    ASSERT_NE(raw, nullptr);
    engine::Ref<UI::UIPanel> old(raw);
    events.clear();
    int actions = 0;
    Manager().ChangePanel<ConfirmPopupPanel, DialoguePopupPanel>(nullptr, nullptr, [&] { ++actions; });
    engine::Ref<UI::UIPanel> fresh;
    // Looks for a registered command that carries a panel other than the old one. It is expected
    // to find none, as the show inside the change is run by the change command and does not appear
    // in the manager's list.
    auto loaded = [&] {
        for (auto& command : Manager().CommandsInProgress()) {
            if (command->Panel() && command->Panel() != old.Get()) return true;
        }
        return false;
    };
    Frames(2);  // the change starts, then its show loads the new template and makes the panel
    EXPECT_FALSE(loaded()) << "the change's own show is not registered with the manager";
    EXPECT_EQ(old->State(), UI::UIPanel::PanelState::Show) << "the old panel waits for the new template";
    EXPECT_TRUE(Manager().IsShow(kConfirm));
    Frames(1);
    EXPECT_EQ(old->State(), UI::UIPanel::PanelState::Hiding) << "and starts hiding one frame after it loaded";
    ASSERT_TRUE(FramesUntil([&] { return Manager().IsShow(kDialogue); }));
    EXPECT_FALSE(Manager().IsShow(kConfirm));
    EXPECT_EQ(actions, 1);
    ASSERT_EQ(events.size(), 1u);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test; the text after the colon is not compared.
    EXPECT_EQ(events[0].rfind("changed:", 0), 0u) << "the change event, carrying the old panel while it lives";

    // Changing from a class that is not shown does nothing.
    Manager().ChangePanel<ConfirmPopupPanel, DialoguePopupPanel>();
    EXPECT_TRUE(Manager().CommandsInProgress().empty());
}

// Both calls name a class that has a template id but no shown panel. They must leave no command
// behind, since there is no panel for it to work on.
TEST_F(PanelsTest, UpdatingAPanelThatIsNotShownDoesNothing) {
    Manager().UpdatePanel<ConfirmPopupPanel>(Confirm("x"));
    Manager().HidePanel<ConfirmPopupPanel>();
    EXPECT_TRUE(Manager().CommandsInProgress().empty());
}

// Destruction is carried out while frames are stepped, hence the two frames before the check. The
// fixture keeps its pointer to the destroyed manager, so `Manager()` must not be called again in
// this test.
TEST_F(PanelsTest, ADestroyedManagerUnloadsItsPanels) {
    engine::Ref<UI::UIPanel> panel(ShowAndSettle(kConfirm));
    ASSERT_TRUE(panel);
    engine::Lifecycle::Destroy(Manager().GetGameObject());
    Frames(2);
    EXPECT_FALSE(panel);
}
