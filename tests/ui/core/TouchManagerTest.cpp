/*
 * Checks how the input lock keeps its list of owners and what that does to real clicks on a
 * button. The lock functions are static and act through the one live TouchManager, while owners
 * are plain addresses, here those of int members whose values don't matter. The last test covers
 * the debug event, which depends on the build flag and the touch count.
 */
#include "../UiFlowScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace uiflowtest {
namespace {

class TouchManagerTest : public UiFlowScene {
protected:
    TouchManagerTest() {
        button = scene->CreateGameObject("Button", &canvas->GetTransform());
        button->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({300, 120});
        button->AddComponent<engine::ui::Image>();
        clicks = button->AddComponent<engine::ui::Button>()->OnClick.Subscribe([this] { ++clicked; });
        Frame();
    }
    // A tap through the event system that a player would make; true when the button took it.
    bool TapButton() {
        const int before = clicked;
        eventSystem->Click(*button);
        // Comparing the count means the button's own handler has to run; the result of Click alone
        // would not prove that.
        return clicked > before;
    }

    engine::GameObject* button = nullptr;
    engine::Subscription clicks;
    int clicked = 0;
    int ownerA = 0, ownerB = 0, stranger = 0;
};

// Locking with A, B and A again gives the list A, B. Releasing A, the first entry, switches input
// on and leaves B listed, so an entry in the list does not by itself mean that input is off.
TEST_F(TouchManagerTest, TheFirstListedOwnersReleaseSwitchesInputBackOn) {
    ASSERT_TRUE(TapButton());
    TouchManager::DisableInput(&ownerA);
    TouchManager::DisableInput(&ownerB);
    TouchManager::DisableInput(&ownerA);  // listed once
    EXPECT_EQ(TouchManager::DisableObjects().size(), 2u);
    EXPECT_FALSE(TapButton());

    TouchManager::EnableInput(&stranger);  // never locked: ignored
    EXPECT_FALSE(TapButton());

    TouchManager::EnableInput(&ownerA);  // back on although B still holds it
    EXPECT_TRUE(TapButton());
    EXPECT_EQ(TouchManager::DisableObjects(), (std::vector<const void*>{&ownerB}));

    TouchManager::EnableInput(&ownerB);  // changes nothing
    EXPECT_TRUE(TapButton());
    EXPECT_TRUE(TouchManager::DisableObjects().empty());
}

TEST_F(TouchManagerTest, AnUnlistedReleaseLeavesALockedInputLocked) {
    TouchManager::DisableInput(&ownerA);
    TouchManager::EnableInput(&ownerB);
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(TapButton());
}

TEST_F(TouchManagerTest, LockCallsWithoutAnInstanceAreIgnoredAndTheLockDiesWithIt) {
    TouchManager::DisableInput(&ownerA);
    // The event system sits on another object and survives. Losing the instance must switch it
    // back on, since no later EnableInput could do so. The touch pointer dangles from here on.
    engine::Lifecycle::DestroyImmediate(touch->GetGameObject());
    EXPECT_EQ(TouchManager::Instance(), nullptr);
    EXPECT_TRUE(TapButton()) << "the event system stays off once its lock is gone";
    TouchManager::DisableInput(&ownerB);
    EXPECT_TRUE(TapButton());
}

TEST_F(TouchManagerTest, ThreeFingersInADevelopmentBuildRaiseTheDebugEventEveryFrame) {
    int raised = 0;
    auto sub = TouchManager::OnDebug.Subscribe([&] { ++raised; });
    struct Case {
        bool development;
        int touches;
        int expectedPerThreeFrames;
    };
    // Exactly three touches count: two and four raise nothing. The touch count stays set over the
    // frames, so the event comes once in each of the three.
    for (const Case c : {Case{true, 3, 3}, Case{true, 2, 0}, Case{true, 4, 0}, Case{false, 3, 0}}) {
        engine::Application::SetDevelopmentBuild(c.development);
        engine::Input::SetTouchCount(c.touches);
        raised = 0;
        Frame();
        Frame();
        Frame();
        EXPECT_EQ(raised, c.expectedPerThreeFrames) << c.touches << " touches, development " << c.development;
    }
}

}  // namespace
}  // namespace uiflowtest
