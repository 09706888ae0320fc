/*
 * Tests how a panel goes from hidden to shown and back when its animated parts start after their
 * own delays. MakePanel builds, injects and initializes a panel; the tests then call ShowPanel and
 * HidePanel on it directly and read the animator states while stepping frames. A part rests in
 * ui_panel_anim_hide or ui_panel_anim_show and passes through "showing" on its way up. The last
 * test uses ProbePanel to check that a subscription ends with the stage it was made in.
 */
#include "PanelsFixture.h"

#include "engine/motion/reactive/Subject.h"

using namespace panelstest;
using Orvik::Core::Enums::SubscriptionStage;
using PanelState = UI::UIPanel::PanelState;

namespace {
// A panel whose stage-filed subscriptions the test can make.
class ProbePanel : public UI::UIPanel {
public:
    // Lets a test reach the panel's own Subscribe, which files the subscription under the stage
    // the panel is in at that moment.
    template <class T>
    void Hold(const engine::rx::Observable<T>& o, std::function<void(const T&)> cb) {
        Subscribe(o, std::move(cb));
    }
};
}  // namespace

class PanelAnimation : public PanelsTest {
protected:
    // A panel with one animated part per delay, each on the shipped panel animator.
    template <class P = UI::UIPanel>
    P* MakePanel(const std::vector<float>& delays, float speed = 1.f) {
        engine::GameObject* root = scene->CreateGameObject("Panel");
        auto* panel = root->AddComponent<P>();
        for (size_t i = 0; i < delays.size(); ++i) {
            engine::GameObject* part = scene->CreateGameObject("Part" + std::to_string(i), &root->GetTransform());
            auto* animator = part->AddComponent<engine::anim::Animator>();
            animator->SetControllerPath("UI/Animations/UIPanel");
            UI::UIPanelAnimator entry;
            entry.m_animator = engine::Ref(animator);
            entry.m_showConfig.m_delay = delays[i];
            // The speed goes to the show only. The hide gets the same delay but keeps its default
            // speed.
            entry.m_showConfig.m_speed = speed;
            entry.m_hideConfig.m_delay = delays[i];
            panel->MutableAnimators().push_back(entry);
        }
        // The parts and their entries are complete by now, so injection and Initialize both see
        // the whole panel.
        container->InjectGameObject(*root);
        panel->PanelId = "probe";
        panel->Initialize();
        return panel;
    }
    static std::string StateOf(const UI::UIPanel& panel, size_t i) {
        return panel.Animators()[i].GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
    }
    static std::vector<std::string> States(const UI::UIPanel& panel) {
        std::vector<std::string> out;
        for (size_t i = 0; i < panel.Animators().size(); ++i) out.push_back(StateOf(panel, i));
        return out;
    }
};

TEST_F(PanelAnimation, APanelWithoutPartsIsShownBeforeItsShowReturnsAndSignalsAfterwards) {
    auto* panel = MakePanel({});
    // Starts as Hide, so the check fails if the signal never comes or comes before the panel is
    // shown.
    PanelState atSignal = PanelState::Hide;
    auto watch = bus->Subscribe<Sig::ShowPanelSignal>([&](const Sig::ShowPanelSignal& s) { atSignal = s.Panel->State(); });
    panel->ShowPanel();
    EXPECT_EQ(panel->State(), PanelState::Show);
    EXPECT_EQ(atSignal, PanelState::Show);
    panel->HidePanel();
    // No frame is stepped in this test: without parts both the show and the hide finish inside
    // their calls.
    EXPECT_EQ(panel->State(), PanelState::Hide);
}

TEST_F(PanelAnimation, PartsStartAfterTheirDelaysAndThePanelSettlesWhenAllAreShown) {
    const float dt = 0.125f;
    auto* panel = MakePanel({0.f, 0.25f, 0.5f});
    panel->ShowPanel();
    EXPECT_EQ(panel->State(), PanelState::Showing);
    Frames(1, dt);
    EXPECT_EQ(States(*panel), (std::vector<std::string>{"showing", "ui_panel_anim_hide", "ui_panel_anim_hide"}))
        << "a part with no delay plays in the show call itself";
    Frames(2, dt);  // 0.25 s summed at the second frame; the part moves at the next animator step
    EXPECT_EQ(StateOf(*panel, 1), "showing");
    EXPECT_EQ(StateOf(*panel, 2), "ui_panel_anim_hide");
    // The 0.5 s are summed at the fourth frame and the part moves at the fifth, one animator step
    // later, just like the part before it.
    Frames(2, dt);
    EXPECT_EQ(StateOf(*panel, 2), "showing");
    ASSERT_TRUE(FramesUntil([&] { return panel->State() == PanelState::Show; }, 100, dt));
    EXPECT_EQ(States(*panel), (std::vector<std::string>(3, "ui_panel_anim_show")));
}

TEST_F(PanelAnimation, WithTheClockStoppedDelayedPartsWait) {
    auto* panel = MakePanel({0.f, 0.25f});
    engine::Time::SetTimeScale(0.f);
    panel->ShowPanel();
    // About 1 s with a running clock, far past the 0.25 s delay, so the delay counts scaled time.
    // The panel stays in Showing because one part has not started.
    Frames(60);
    EXPECT_EQ(StateOf(*panel, 1), "ui_panel_anim_hide");
    EXPECT_EQ(panel->State(), PanelState::Showing);
    // The time scale belongs to the engine and not to this panel, so it is put back.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(PanelAnimation, AHideDuringTheShowStopsItAndPartsNotStartedNeverShow) {
    auto* panel = MakePanel({0.f, 0.5f});
    panel->ShowPanel();
    // Two frames are far less than 0.5 s, so the second part is still waiting when the hide comes.
    Frames(2);
    panel->HidePanel();
    EXPECT_EQ(panel->State(), PanelState::Hiding);
    bool part1EverShowed = false;
    // The condition also samples the second part each time it is evaluated, so a brief show is
    // caught and not only the state at the end.
    ASSERT_TRUE(FramesUntil([&] {
        part1EverShowed = part1EverShowed || StateOf(*panel, 1) == "showing" || StateOf(*panel, 1) == "ui_panel_anim_show";
        return panel->State() == PanelState::Hide;
    }));
    EXPECT_FALSE(part1EverShowed);
    EXPECT_EQ(States(*panel), (std::vector<std::string>(2, "ui_panel_anim_hide")));
}

TEST_F(PanelAnimation, AnInstantShowStopsTheAnimatorsAndJumpsToTheShownState) {
    auto* panel = MakePanel({0.f});
    panel->ShowPanel(true);
    auto* animator = panel->Animators()[0].GetAnimator();
    // At speed 0 no animation can play through, so the shown state below is reached by a jump.
    EXPECT_EQ(animator->Speed(), 0.f);
    EXPECT_TRUE(animator->GetBool("use_instance"));
    ASSERT_TRUE(FramesUntil([&] { return panel->State() == PanelState::Show; }, 5));
    EXPECT_EQ(StateOf(*panel, 0), "ui_panel_anim_show");
}

TEST_F(PanelAnimation, ASpeedOfZeroOrLessPlaysAtTheSlowestSpeed) {
    for (float speed : {0.f, -2.f}) {
        auto* panel = MakePanel({0.f}, speed);
        panel->ShowPanel();
        EXPECT_FLOAT_EQ(panel->Animators()[0].GetAnimator()->Speed(), UI::UIPanelAnimator::MIN_SPEED) << speed;
        // An instant show sets the speed to 0 too, so this makes sure that a configured 0 is
        // raised to the minimum and not taken as instant.
        EXPECT_FALSE(panel->Animators()[0].GetAnimator()->GetBool("use_instance"));
    }
}

TEST_F(PanelAnimation, SubscriptionsLiveAsLongAsTheStageTheyWereMadeIn) {
    auto* panel = MakePanel<ProbePanel>({});
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    engine::rx::Subject<int> subject;
    std::vector<std::string> heard;
    // Made after Initialize but before the show, so it outlives the hide and ends only with
    // DeInitialize.
    panel->Hold<int>(subject.AsObservable(), [&](const int&) { heard.push_back("initialize"); });
    panel->ShowPanel();
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::Show);
    panel->Hold<int>(subject.AsObservable(), [&](const int&) { heard.push_back("show"); });
    subject.OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialize", "show"}));

    heard.clear();
    panel->HidePanel();
    // A hide leads back to Inactive and not to None, which is why the first subscription still
    // hears the 2.
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialize"})) << "what was made while shown goes with the hide";

    heard.clear();
    panel->DeInitialize();
    EXPECT_EQ(panel->CurrentSubscriptionStage(), SubscriptionStage::None);
    subject.OnNext(3);
    EXPECT_TRUE(heard.empty());
}
