/*
 * Gives UI tests a scene on a 1000 x 2000 screen, with an event system and helpers that build
 * canvases, plain rects and images in it. The two recorder components turn the pointer calls they
 * receive into entries of an EventLog, so several recorders that share one log show the order of
 * events across objects. A test builds its objects with the helpers, adds recorders that point at
 * the fixture's log, drives the event system and then reads the log.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

using namespace engine;
using namespace engine::ui;

// One line per event received, shared by every recorder of a test: "Name:click", ...
struct EventLog {
    // lines[i] and data[i] describe the same event, because Add is the one place that appends and
    // it appends to both.
    std::vector<std::string> lines;
    std::vector<PointerEventData> data;
    // Stores a copy of the event data as it stood when the handler ran; the handlers get it by
    // reference, so later changes to the original do not alter the entry.
    void Add(const Component& c, const char* what, const PointerEventData& d) {
        lines.push_back(c.Name() + ":" + what);
        data.push_back(d);
    }
};

class ClickRecorder : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The handlers use the log without a null check, so a recorder that receives events must be
    // given one, and that log must outlive it.
    explicit ClickRecorder(EventLog* log = nullptr) : log_(log) {}
    void OnPointerClick(PointerEventData& d) override { log_->Add(*this, "click", d); }
    void OnPointerDown(PointerEventData& d) override { log_->Add(*this, "down", d); }
    void OnPointerUp(PointerEventData& d) override { log_->Add(*this, "up", d); }

private:
    EventLog* log_;
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(EventLog* log = nullptr) : log_(log) {}
    void OnBeginDrag(PointerEventData& d) override { log_->Add(*this, "begin", d); }
    void OnDrag(PointerEventData& d) override { log_->Add(*this, "drag", d); }
    void OnEndDrag(PointerEventData& d) override { log_->Add(*this, "end", d); }

private:
    EventLog* log_;
};

// A 1000 x 2000 screen with an event system; helpers build canvases and images on it.
class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1000, 2000);
        eventSystem = scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
    // The resolution is set through static calls and not held by the fixture, so it is put back
    // here for the tests that run next.
    void TearDown() override { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* go = scene.CreateGameObject(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->SetSortOrder(sortOrder);
        return go;
    }
    // A rect with bottom-left corner `min` (in its parent's rect, anchored at the parent's
    // bottom left) and size `size`.
    GameObject* MakeRect(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 size) {
        GameObject* go = scene.CreateGameObject(name, &parent->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors on the same point the size delta is the full size, and with the pivot
        // at the corner the anchored position is that corner. So min {10, 20} and size {100, 50}
        // cover x 10 to 110 and y 20 to 70 of the parent.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(min);
        rt->SetSizeDelta(size);
        return go;
    }
    GameObject* MakeImage(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 size) {
        GameObject* go = MakeRect(name, parent, min, size);
        go->AddComponent<Image>();
        return go;
    }

    ManualClock clock;
    // The engine is built on the clock and the scene comes from the engine, so these three must
    // stay declared in this order.
    Engine engine{clock};
    Scene& scene = engine.CreateScene("ui");
    EventSystem* eventSystem = nullptr;
    EventLog log;
};

}  // namespace uitest
