#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ResourceRef.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// The skin shop's horizontal pager: a row of pages moved a whole page at a time, by a long
// enough drag or by the page buttons, with one dot per page.
class SwipeControllerV : public engine::Component,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
public:
    void Fields(engine::FieldVisitor& v) override;

    void Initialize(int pagesCount);
    void NextSlide();
    void PreviousSlide();
    // Steps one page per frame to `page`; a page outside the pager is ignored.
    void GoToPage(int page);

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    int CurrentPage() const { return startPlane; }
    int LastPage() const { return amountOfImages; }
    const std::vector<engine::Ref<engine::ui::Image>>& Dots() const { return dots; }
    // The top margin chosen for the screen's shape.
    int TopOffset() const;

    // The page now shown, after every page move.
    engine::Event<int> OnPageChanged;

    // Editor settings.
    engine::Ref<engine::ui::RectTransform> canvasTransform;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::ResourceRef<engine::GameObject> dotTemplate;
    engine::Ref<engine::Transform> dotParent;
    std::string dotsNonSelectionSprite;
    std::string dotsSelectionSprite;
    int startPlane = 0;
    int swipeDelay = 150;
    int topOffset_16_9 = 24;
    int topOffset18_9 = 140;
    int topOffset4_3 = 60;

private:
    void Move();
    void DrawDots();
    float ContentLeft() const;
    engine::ui::RectTransform* ScrollRectRectTransform() const;
    engine::Routine StepTo(int page);

    float sizeOfImage = 0.f;
    float initialSizeOfImage = 0.f;
    float beginDrag = 0.f;
    std::vector<engine::Ref<engine::ui::Image>> dots;
    int amountOfImages = 0;
    engine::RoutineHandle goToPage_;
};
