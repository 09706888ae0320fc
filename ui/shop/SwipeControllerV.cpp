/*
 * Turns pages by shifting the scroll view sideways in whole page widths. Initialize sets the page
 * size, the last index and the dots, and must come first, since until then the last index is 0 and
 * no move is possible. Drags, buttons and GoToPage all end in NextSlide or PreviousSlide, which
 * update startPlane and the offset together before Move applies them.
 */
#include "ui/shop/SwipeControllerV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

void SwipeControllerV::Fields(engine::FieldVisitor& v) {
    v.Field("canvasTransform", canvasTransform);
    v.Field("content", content);
    v.Field("scrollRect", scrollRect);
    v.Field("dotTemplate", dotTemplate);
    v.Field("dotParent", dotParent);
    v.Field("dotsNonSelectionSprite", dotsNonSelectionSprite);
    v.Field("dotsSelectionSprite", dotsSelectionSprite);
    v.Field("startPlane", startPlane);
    v.Field("swipeDelay", swipeDelay);
    v.Field("topOffset_16_9", topOffset_16_9);
    v.Field("topOffset18_9", topOffset18_9);
    v.Field("topOffset4_3", topOffset4_3);
}

int SwipeControllerV::TopOffset() const {
    const int width = engine::Screen::Width();
    // Height over width: 1920 by 1080 is about 1.78 and takes the 16_9 margin, 2160 by 1080 is 2.0
    // and takes 18_9, 1024 by 768 is about 1.33 and takes 4_3. A zero width gives 0 and so also
    // takes 4_3.
    const float shape = width > 0 ? static_cast<float>(engine::Screen::Height()) / static_cast<float>(width) : 0.f;
    if (shape > 1.8f) return topOffset18_9;
    if (shape < 1.4f) return topOffset4_3;
    return topOffset_16_9;
}

void SwipeControllerV::Initialize(int pagesCount) {
    if (pagesCount < 1) {
        engine::Log::Error("{}: a pager of {} pages; one page is shown", Name(), pagesCount);
        pagesCount = 1;
    }
    const engine::ui::Rect page = canvasTransform ? canvasTransform->GetRect() : engine::ui::Rect{};
    if (auto* grid = content ? content->GetGameObject().GetComponent<engine::ui::GridLayoutGroup>() : nullptr) {
        grid->SetCellSize({page.width, page.height});
        grid->SetPaddingTop(TopOffset());
    }
    initialSizeOfImage = page.width;
    // Holds the last page index, not the count: four pages give 3.
    amountOfImages = pagesCount - 1;
    if (startPlane > amountOfImages) startPlane = amountOfImages;

    for (auto& dot : dots) {
        // Immediate removal clears the old dots before new ones are added under the same parent.
        if (dot) engine::Lifecycle::DestroyImmediate(dot->GetGameObject());
    }
    dots.clear();
    const engine::GameObject* prototype = dotTemplate.Get();
    for (int i = 0; prototype && i < pagesCount; ++i) {
        engine::Transform* parent = dotParent ? dotParent.Get() : &GetTransform();
        engine::GameObject* dot = engine::Instantiate(*prototype, parent);
        if (auto* image = dot ? dot->GetComponent<engine::ui::Image>() : nullptr) dots.emplace_back(image);
    }
    DrawDots();
}

void SwipeControllerV::NextSlide() {
    if (startPlane >= amountOfImages) return;
    ++startPlane;
    // Later pages lie to the right, so the view moves left: from offset 0 with a width of 1080,
    // two steps give -2160.
    sizeOfImage -= initialSizeOfImage;
    Move();
}

void SwipeControllerV::PreviousSlide() {
    if (startPlane <= 0) return;
    --startPlane;
    sizeOfImage += initialSizeOfImage;
    Move();
}

void SwipeControllerV::GoToPage(int page) {
    if (page < 0 || page > amountOfImages) return;
    // Ends an earlier jump first, or two routines could pull startPlane towards different pages.
    StopRoutine(goToPage_);
    goToPage_ = StartRoutine(StepTo(page));
}

// At most one loop has work to do. Each step goes through Move, so listeners hear of every page on
// the way.
engine::Routine SwipeControllerV::StepTo(int page) {
    while (page < startPlane) {
        PreviousSlide();
        co_await engine::NextFrame{};
    }
    while (startPlane < page) {
        NextSlide();
        co_await engine::NextFrame{};
    }
}

void SwipeControllerV::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (scrollRect) scrollRect->OnBeginDrag(eventData);
    // Read after the scroll rect has taken the event, as the base for the distance in OnEndDrag.
    beginDrag = ContentLeft();
}

void SwipeControllerV::OnDrag(engine::ui::PointerEventData& eventData) {
    if (scrollRect) scrollRect->OnDrag(eventData);
}

void SwipeControllerV::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (scrollRect) scrollRect->OnEndDrag(eventData);
    const float moved = ContentLeft() - beginDrag;
    // The content snaps back to its page; only a long enough drag turns one.
    if (content) content->SetAnchoredPosition({content->AnchoredPosition().x - moved, content->AnchoredPosition().y});
    // Despite its name, swipeDelay is a distance. With 150, a move of -100 stays on the page, -200
    // goes to the next and 200 to the previous.
    if (std::fabs(moved) < static_cast<float>(swipeDelay)) return;
    if (moved < 0.f) NextSlide();
    else PreviousSlide();
}

void SwipeControllerV::Move() {
    if (auto* rect = ScrollRectRectTransform()) {
        // Left and right offsets both at sizeOfImage: the whole view shifts by whole pages.
        rect->SetSizeDelta({0.f, rect->SizeDelta().y});
        rect->SetAnchoredPosition({sizeOfImage, rect->AnchoredPosition().y});
    }
    DrawDots();
    // Raised last, so listeners find the page, offset and dots already updated.
    OnPageChanged.Raise(startPlane);
}

void SwipeControllerV::DrawDots() {
    for (size_t i = 0; i < dots.size(); ++i) {
        if (dots[i]) dots[i]->SetSprite(static_cast<int>(i) == startPlane ? dotsSelectionSprite : dotsNonSelectionSprite);
    }
}

float SwipeControllerV::ContentLeft() const {
    if (!content) return 0.f;
    // Subtracting the pivot's share gives the left edge: position 300, width 400 and pivot 0.5
    // give 100.
    return content->AnchoredPosition().x - content->SizeDelta().x * content->Pivot().x;
}

engine::ui::RectTransform* SwipeControllerV::ScrollRectRectTransform() const {
    return scrollRect ? scrollRect->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}
