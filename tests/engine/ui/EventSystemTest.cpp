/*
 * Feeds presses, moves and releases to the event system and checks which objects hear of them and
 * in what order. A raycast picks the topmost graphic under the pointer, and the event goes to a
 * handler on that object or on one of its parents. Recorders on the objects write lines such as
 * "Front:down" into one shared log, so a single comparison covers receiver, kind and order, and
 * also shows that nobody else was told. Clicks covers presses and what blocks them, Drags covers
 * moves, and tests clear the log between steps.
 */
#include "UiFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycaster.h"

#include <stdexcept>

namespace uitest {
namespace {

using Lines = std::vector<std::string>;

// Back covers 100 to 500 on both axes and Front 200 to 600. The overlap point (300, 300) therefore
// lies in both, and it is also the exact centre of Back.
class Clicks : public UiScene {
protected:
    // Two overlapping images, "Back" below "Front", each with a recorder.
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
        back = MakeImage("Back", canvas, {100, 100}, {400, 400});
        front = MakeImage("Front", canvas, {200, 200}, {400, 400});
        back->AddComponent<ClickRecorder>(&log);
        front->AddComponent<ClickRecorder>(&log);
    }
    // Sends a raw press and release at one point and says nothing about who received them. Click
    // on the event system aims at an object and reports whether that object was hit.
    void ClickAt(glm::vec2 p) {
        eventSystem->PointerDown(p);
        eventSystem->PointerUp(p);
    }
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    const glm::vec2 overlap{300, 300};
};

TEST_F(Clicks, OnlyTheTopmostTargetGetsTheClick) {
    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));

    log.lines.clear();
    ClickAt({150, 150});  // only Back is there
    EXPECT_EQ(log.lines, (Lines{"Back:down", "Back:up", "Back:click"}));

    log.lines.clear();
    // Siblings are drawn in index order and the last one is on top, so index 0 puts Front
    // underneath.
    front->GetTransform().SetSiblingIndex(0);  // now drawn first, so below Back
    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(Clicks, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
    GameObject* popupCanvas = MakeCanvas("PopupCanvas", 10);
    GameObject* popup = MakeImage("Popup", popupCanvas, {250, 250}, {100, 100});
    popup->AddComponent<ClickRecorder>(&log);
    // Created after the popup canvas but with a lower order: still below it.
    GameObject* lowCanvas = MakeCanvas("LowCanvas", -5);
    MakeImage("Low", lowCanvas, {0, 0}, {1000, 2000})->AddComponent<ClickRecorder>(&log);

    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"Popup:down", "Popup:up", "Popup:click"}));

    log.lines.clear();
    // The popup now lies below LowCanvas at -5 as well as below the main canvas, so Front is the
    // topmost image at the point.
    popupCanvas->GetComponent<Canvas>()->SetSortOrder(-10);
    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));

    log.lines.clear();
    // With the main canvas out, LowCanvas at -5 wins over the popup canvas at -10.
    canvas->GetComponent<Canvas>()->SetEnabled(false);  // a disabled canvas hides its graphics
    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"Low:down", "Low:up", "Low:click"}));
}

TEST_F(Clicks, HitsPassThroughWhatIsNotARaycastTarget) {
    // block changes the fresh front image or its canvas, and receiver names the object that must
    // then get the click.
    struct Case {
        const char* name;
        void (*block)(GameObject& front, GameObject& canvas);
        const char* receiver;
    };
    const Case cases[] = {
        {"raycast target off", [](GameObject& f, GameObject&) { f.GetComponent<Image>()->SetRaycastTarget(false); }, "CaseBack"},
        {"object inactive", [](GameObject& f, GameObject&) { f.SetActive(false); }, "CaseBack"},
        {"image disabled", [](GameObject& f, GameObject&) { f.GetComponent<Image>()->SetEnabled(false); }, "CaseBack"},
        {"group lets hits through", [](GameObject& f, GameObject&) { f.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "CaseBack"},
        // The whole case canvas lets hits through: the main canvas below answers.
        {"outer group lets hits through, inner blocks",
         [](GameObject& f, GameObject& c) {
             // The inner group blocks by default, but that does not outweigh an outer group that
             // lets hits through. CaseBack is under the same outer group, so it is passed over
             // too.
             c.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             f.AddComponent<CanvasGroup>();
         },
         "Front"},
        {"inner group ignores the outer one",
         [](GameObject& f, GameObject& c) {
             c.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // Ignoring the parents cuts the front image off from the outer group, so its own
             // blocking setting counts again.
             f.AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         "CaseFront"},
        {"disabled group has no effect",
         [](GameObject& f, GameObject&) {
             auto* g = f.AddComponent<CanvasGroup>();
             g->SetBlocksRaycasts(false);
             // A disabled group counts as absent, so its setting to let hits through is not
             // applied.
             g->SetEnabled(false);
         },
         "CaseFront"},
        {"transparent group still blocks", [](GameObject& f, GameObject&) { f.AddComponent<CanvasGroup>()->SetAlpha(0.f); },
         "CaseFront"},
        // A folded fan-out button is switched off: the pointer reaches what lies below it.
        {"button switched off", [](GameObject& f, GameObject&) { f.AddComponent<Button>()->SetEnabled(false); }, "CaseBack"},
        {"button not interactable still blocks", [](GameObject& f, GameObject&) { f.AddComponent<Button>()->SetInteractable(false); },
         "CaseFront"},
    };
    for (const auto& c : cases) {
        // Fresh copies of the two images for each case.
        GameObject* caseCanvas = MakeCanvas(std::string("Canvas ") + c.name, 100);
        // The copies lie at the same places as the main images, with order 100 above them. A hit
        // that passes both copies therefore lands on the main Front.
        GameObject* b = MakeImage("CaseBack", caseCanvas, {100, 100}, {400, 400});
        GameObject* f = MakeImage("CaseFront", caseCanvas, {200, 200}, {400, 400});
        b->AddComponent<ClickRecorder>(&log);
        f->AddComponent<ClickRecorder>(&log);
        c.block(*f, *caseCanvas);
        log.lines.clear();
        ClickAt(overlap);
        const std::string r = c.receiver;
        EXPECT_EQ(log.lines, (Lines{r + ":down", r + ":up", r + ":click"})) << c.name;
        // The next case uses the same sort order, so this canvas must not stay in the way.
        caseCanvas->SetActive(false);
    }
}

// A pager's pages beside the shown one are clipped by its mask: drawn nowhere, hit nowhere.
TEST_F(Clicks, WhatAMaskClipsAwayTakesNoHit) {
    GameObject* caseCanvas = MakeCanvas("Masked", 100);
    GameObject* window = MakeImage("Window", caseCanvas, {0, 0}, {250, 250});
    // With the window's own image out of the raycast, the page is the one thing on this canvas
    // that can take a hit.
    window->GetComponent<Image>()->SetRaycastTarget(false);
    window->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // The page starts at (200, 200) and the window ends at 250, so only a strip of 50 by 50 shows.
    // The point (220, 220) is in it and (300, 300) is not.
    GameObject* page = MakeImage("NextPage", window, {200, 200}, {400, 400});
    page->AddComponent<ClickRecorder>(&log);
    log.lines.clear();
    ClickAt(overlap);  // outside the window: the canvas below answers
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));
    log.lines.clear();
    ClickAt({220, 220});  // inside the window
    EXPECT_EQ(log.lines, (Lines{"NextPage:down", "NextPage:up", "NextPage:click"}));
    // Without the mask nothing is clipped, and the page receives the hit at (300, 300).
    window->GetComponent<Mask>()->SetEnabled(false);
    log.lines.clear();
    ClickAt(overlap);
    EXPECT_EQ(log.lines, (Lines{"NextPage:down", "NextPage:up", "NextPage:click"}));
}

TEST_F(Clicks, HandlerOnAParentReceivesAndDownUpMustMatch) {
    // The card has a rect but no graphic, so the ray cannot hit it directly. Its icon is hit, and
    // the events climb from there to the recorder on the card.
    GameObject* parent = MakeRect("Card", canvas, {600, 600}, {300, 300});
    parent->AddComponent<ClickRecorder>(&log);
    GameObject* icon = MakeImage("Icon", parent, {0, 0}, {100, 100});  // no handler of its own

    ClickAt({650, 650});
    EXPECT_EQ(log.lines, (Lines{"Card:down", "Card:up", "Card:click"}));
    // The event data keeps the object the ray struck, which differs here from the one that handled
    // the event.
    EXPECT_EQ(log.data.back().hit.Get(), icon);

    // Pressed on Front, released on Back: Front is released, nobody is clicked.
    log.lines.clear();
    eventSystem->PointerDown(overlap);
    // The release goes to the object that was pressed, wherever the pointer is by then. A click
    // also needs the release to land on that same object.
    eventSystem->PointerUp({150, 150});
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up"}));
}

TEST_F(Clicks, NothingIsDeliveredWhileTheEventSystemIsDisabled) {
    eventSystem->SetEnabled(false);
    // This is the only event system in the scene, so disabling it leaves no current one.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    ClickAt(overlap);
    EXPECT_FALSE(eventSystem->Click(*front));
    eventSystem->Drag({300, 300}, {600, 300}, 3);
    EXPECT_TRUE(log.lines.empty());

    // Switched off in the middle of a press: the press is dropped, not completed later.
    eventSystem->SetEnabled(true);
    eventSystem->PointerDown(overlap);
    // Disabling forgets the pressed object without sending it an up event, so after enabling again
    // the release has nothing to finish.
    eventSystem->SetEnabled(false);
    eventSystem->SetEnabled(true);
    eventSystem->PointerUp(overlap);
    EXPECT_EQ(log.lines, (Lines{"Front:down"}));

    log.lines.clear();
    eventSystem->GetGameObject().SetActive(false);
    ClickAt(overlap);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Clicks, ClickHelperGoesThroughTheRaycast) {
    EXPECT_TRUE(eventSystem->Click(*front));
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));

    // Back's centre (300, 300) is under Front: the click lands on Front, not on Back.
    log.lines.clear();
    // The result tells whether the given object got the click, not whether any click took place.
    EXPECT_FALSE(eventSystem->Click(*back));
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));

    log.lines.clear();
    front->SetActive(false);
    EXPECT_TRUE(eventSystem->Click(*back));
    // The centre of Front, (400, 400), still lies inside Back, so Back is clicked and the result
    // is false.
    EXPECT_FALSE(eventSystem->Click(*front));  // hidden: the press falls to what is below
    EXPECT_EQ(log.lines, (Lines{"Back:down", "Back:up", "Back:click", "Back:down", "Back:up", "Back:click"}));
}

TEST_F(Clicks, ButtonClicksOnlyWhileInteractableAndStillBlocksWhenNot) {
    GameObject* buttonObject = MakeImage("Button", canvas, {250, 250}, {100, 100});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    auto sub = button->OnClick.Subscribe([&] { ++clicks; });

    EXPECT_TRUE(eventSystem->Click(*buttonObject));
    EXPECT_EQ(clicks, 1);

    log.lines.clear();
    button->SetInteractable(false);
    // True with no callback: the button took the press but did not raise OnClick.
    EXPECT_TRUE(eventSystem->Click(*buttonObject));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.lines.empty()) << "a disabled button must not let the click through to Front";

    button->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    // The group sits on the canvas and reaches down to the button. The button's own flag is still
    // true, so IsInteractable has to combine the two.
    group->SetInteractable(false);
    eventSystem->Click(*buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    group->SetInteractable(true);
    eventSystem->Click(*buttonObject);
    EXPECT_EQ(clicks, 2);
}

// Fails on the click only, so the press and release before it go through normally.
class Thrower : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(Clicks, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    ScopedLogCapture capture;
    // The thrower shares its object with the recorder, so one click has to reach both handlers.
    front->AddComponent<Thrower>();
    eventSystem->Click(*front);
    EXPECT_EQ(log.lines, (Lines{"Front:down", "Front:up", "Front:click"}));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "boom"));
    log.lines.clear();
    // A second click brings the full three lines again, which shows that the exception left no
    // half finished press behind.
    eventSystem->Click(*front);
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(Clicks, LastEnabledEventSystemIsCurrent) {
    ScopedLogCapture capture;
    // Enabling a second system makes it the current one and logs a warning, and the first then
    // ignores its input.
    auto* second = scene.CreateGameObject("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), second);
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "More than one event system"));
    eventSystem->Click(*front);  // not current: ignored
    EXPECT_TRUE(log.lines.empty());
    // Destroyed at once, because the next line expects the first system to be current again.
    Lifecycle::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(EventSystem::Current(), eventSystem);
    EXPECT_TRUE(eventSystem->Click(*front));
}

// Provides just an empty canvas, since each test places its own objects on it.
class Drags : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    GameObject* canvas = nullptr;
};

TEST_F(Drags, BeginDragEndWithDeltas) {
    GameObject* pad = MakeImage("Pad", canvas, {0, 0}, {1000, 1000});
    pad->AddComponent<DragRecorder>(&log);
    pad->AddComponent<ClickRecorder>(&log);

    // The way of (400, 200) is cut into 4 moves of (100, 50). The first is already long enough to
    // begin the drag, so it sends both begin and drag.
    eventSystem->Drag({100, 100}, {500, 300}, 4);
    // The pad handles clicks and drags alike, so the drag does not cancel its press: the release
    // sends up and click before the drag ends.
    EXPECT_EQ(log.lines, (Lines{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:drag", "Pad:drag", "Pad:up",
                                "Pad:click", "Pad:end"}));
    glm::vec2 total{0};
    for (size_t i = 0; i < log.lines.size(); ++i) {
        // Lines and data are recorded in step, so one index finds the event data that belongs to a
        // line.
        if (log.lines[i] != "Pad:drag") continue;
        EXPECT_FLOAT_EQ(log.data[i].delta.x, 100.f);
        EXPECT_FLOAT_EQ(log.data[i].delta.y, 50.f);
        EXPECT_EQ(log.data[i].pressPosition, glm::vec2(100, 100));
        EXPECT_TRUE(log.data[i].dragging);
        total += log.data[i].delta;
    }
    EXPECT_EQ(total, glm::vec2(400, 200));
    EXPECT_EQ(log.data.back().position, glm::vec2(500, 300));
    EXPECT_FALSE(eventSystem->IsPointerDown());
}

TEST_F(Drags, MovesBelowTheThresholdStayAClick) {
    GameObject* pad = MakeImage("Pad", canvas, {0, 0}, {1000, 1000});
    pad->AddComponent<DragRecorder>(&log);
    pad->AddComponent<ClickRecorder>(&log);
    // The whole way is (5, 3), less than 6 pixels, so no drag begins and the release counts as a
    // click.
    eventSystem->Drag({100, 100}, {105, 103}, 2);
    EXPECT_EQ(log.lines, (Lines{"Pad:down", "Pad:up", "Pad:click"}));
}

TEST_F(Drags, DraggingAParentReleasesTheChildWithoutAClick) {
    // A scrolling list: the list takes drags, an item in it takes clicks.
    GameObject* list = MakeImage("List", canvas, {0, 0}, {1000, 1000});
    list->AddComponent<DragRecorder>(&log);
    GameObject* item = MakeImage("Item", list, {100, 100}, {200, 100});
    item->AddComponent<ClickRecorder>(&log);

    // The item takes no drags, so the drag goes to the list above it. When the drag begins, the
    // item is sent its up event early, and the real release brings it no click.
    eventSystem->Drag({150, 150}, {150, 450}, 3);
    EXPECT_EQ(log.lines, (Lines{"Item:down", "Item:up", "List:begin", "List:drag", "List:drag", "List:drag", "List:end"}));
}

TEST_F(Drags, PointerMovesWithoutAPressSendNothing) {
    GameObject* pad = MakeImage("Pad", canvas, {0, 0}, {1000, 1000});
    pad->AddComponent<DragRecorder>(&log);
    eventSystem->Drag({10, 10});
    eventSystem->Drag({500, 500});
    eventSystem->PointerUp();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    // The pad ends at y = 1000, so this point is above it. The call takes a position and does not
    // use the pointer's own.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject({500, 1500}));
}

}  // namespace
}  // namespace uitest
