/*
 * Checks the small UI building blocks apart from the panel manager: child lists, the curve layout,
 * widgets, camera stacking, rect helpers, the image pool and the alpha tween. The tests borrow the
 * panel fixture for its scene, registered types and manual frames, and build the few objects they
 * need in code. Most results are read straight after the call; the tween is the one that needs
 * frames to pass.
 */
#include "PanelsFixture.h"

#include "framework/ui/widgets/AddUICameraToStack.h"
#include "framework/ui/widgets/ButtonWidget.h"
#include "framework/ui/widgets/CanvasGroupTween.h"
#include "framework/ui/widgets/ImagePool.h"
#include "framework/ui/widgets/RectTransformExt.h"
#include "framework/ui/widgets/TransformExtension.h"
#include "framework/ui/widgets/UICurveLayoutGroup.h"
#include "framework/ui/widgets/UiAnimatedWidgetOf.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStackData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace panelstest;
using namespace Orvik::Core::Ui::Widgets;
using namespace Orvik::Core::Ui::Scripts::Extensions;

namespace {
// Reads each child's own flag in sibling order, so a comparison shows both how many children exist
// and which of them are switched on.
std::vector<bool> ActiveFlags(engine::Transform& t) {
    std::vector<bool> out;
    for (auto* child : t.Children()) out.push_back(child->GetGameObject().ActiveSelf());
    return out;
}
}  // namespace

// The first child is the pattern for copies and is not counted. With 1 child and a count of 3,
// three copies are added, giving four flags of which the first is false. With 5 children and a
// count of 1, the surplus three are switched off but stay in the list.
TEST_F(PanelsTest, SetChildrenCountKeepsTheFirstChildAsAHiddenTemplate) {
    struct Case {
        int children;
        int count;
        std::vector<bool> expected;
    };
    const std::vector<Case> cases = {
        {1, 3, {false, true, true, true}},
        {5, 1, {false, true, false, false, false}},
        {4, 0, {false, false, false, false}},
        {3, 2, {false, true, true}},
    };
    for (const Case& c : cases) {
        engine::GameObject* list = scene->CreateGameObject("List");
        for (int i = 0; i < c.children; ++i) scene->CreateGameObject("Cell" + std::to_string(i), &list->GetTransform());
        TransformExtension::SetChildrenCount(list->GetTransform(), c.count);
        EXPECT_EQ(ActiveFlags(list->GetTransform()), c.expected) << c.children << " children, count " << c.count;
    }
    // Without a first child there is nothing to copy, so asking for three leaves the list empty.
    engine::GameObject* empty = scene->CreateGameObject("Empty");
    TransformExtension::SetChildrenCount(empty->GetTransform(), 3);
    EXPECT_EQ(empty->GetTransform().ChildCount(), 0u);
}

// `B` is inactive and carries the one image, so it separates the lists: it is among all children
// and among all images, but in neither of the active ones.
TEST_F(PanelsTest, ChildrenListsAndAddChildFollowSiblingOrderAndTheTemplatePose) {
    engine::GameObject* root = scene->CreateGameObject("Root");
    auto* a = scene->CreateGameObject("A", &root->GetTransform());
    auto* b = scene->CreateGameObject("B", &root->GetTransform());
    b->AddComponent<engine::ui::Image>();
    b->SetActive(false);
    EXPECT_EQ(TransformExtension::GetAllChildrenList(root->GetTransform()).size(), 2u);
    EXPECT_EQ(TransformExtension::GetActiveChildren(root->GetTransform()),
              (std::vector<engine::Transform*>{&a->GetTransform()}));
    EXPECT_EQ(TransformExtension::GetAllChildrenList<engine::ui::Image>(root->GetTransform()).size(), 1u);
    EXPECT_TRUE(TransformExtension::GetActiveChildren<engine::ui::Image>(root->GetTransform()).empty());

    b->GetTransform().SetLocalPosition({1, 2, 3});
    b->GetTransform().SetLocalScale({2, 2, 2});
    // The copy is active although its template is not, and it keeps the template's local position
    // and scale under the new parent.
    engine::GameObject* copy = TransformExtension::AddChild(root->GetTransform(), b);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(TransformExtension::AddChild(root->GetTransform(), static_cast<const engine::GameObject*>(nullptr)), nullptr);
}

// Adds a row of 1000 by 200 units to the panel fixture. The curve's horizontal range from 0 to 1
// is spread over the width and its values over the height, so expected positions can be worked out
// by hand.
class CurveLayout : public PanelsTest {
protected:
    UICurveLayoutGroup* Make(int children, engine::AnimationCurve curve) {
        engine::GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* row = scene->CreateGameObject("Row", &canvas->GetTransform());
        auto* rect = row->AddComponent<engine::ui::RectTransform>();
        // Both anchors sit on the same point, which makes the size delta the row's actual size
        // whatever the canvas measures.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta({1000.f, 200.f});
        auto* group = row->AddComponent<UICurveLayoutGroup>();
        group->SetCurve(std::move(curve));
        for (int i = 0; i < children; ++i) {
            auto* child = scene->CreateGameObject("Item" + std::to_string(i), &row->GetTransform());
            items.push_back(child->AddComponent<engine::ui::RectTransform>());
        }
        return group;
    }
    // The children's rects in the order they were made, which is also their sibling order.
    std::vector<engine::ui::RectTransform*> items;
};

// The curve is sampled at i / 50 for i from 0 to 49, so its length ends at 0.98. Three children
// divide that length in two: 0, 0.49 and 0.98, or 0, 490 and 980 units on a width of 1000.
TEST_F(CurveLayout, AFlatCurvePlacesChildrenEvenlyAlongTheSampledWidth) {
    auto* group = Make(3, engine::AnimationCurve::Constant(0.f, 1.f, 0.f));
    group->UpdateLayout();
    EXPECT_NEAR(items[0]->AnchoredPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(items[1]->AnchoredPosition().x, 490.f, 1e-2f);
    EXPECT_NEAR(items[2]->AnchoredPosition().x, 980.f, 1e-2f) << "50 samples end at 0.98 of the width";
    for (auto* item : items) EXPECT_NEAR(item->AnchoredPosition().y, 0.f, 1e-4f) << "on the bottom edge";
    EXPECT_NEAR(group->CalculateCurveLength(50), 0.98f, 1e-5f);
}

// One active child is placed at arc length 0.5, not at half of the curve's whole length. On the
// diagonal that is 0.5 / sqrt(2), about 0.354 on both axes, or roughly 354 units across and 71 up.
// Were the inactive child counted, the first would start the row at 0 instead.
TEST_F(CurveLayout, ASingleChildGoesToArcLengthHalfAndInactiveChildrenAreSkipped) {
    auto* group = Make(2, engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f));
    items[1]->GetGameObject().SetActive(false);
    group->UpdateLayout();
    const glm::vec2 expected = group->GetPosition(50, 0.5f);
    EXPECT_NEAR(items[0]->AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(expected.x, 1000.f * 0.5f / std::sqrt(2.f), 0.5f) << "half a unit along the diagonal";
    EXPECT_NEAR(expected.y, 200.f * 0.5f / std::sqrt(2.f), 0.5f);
    // The skipped child is not moved, so it still has the position it was made with.
    EXPECT_EQ(items[1]->AnchoredPosition(), glm::vec2(0.f, 0.f));
}

TEST_F(CurveLayout, APointAtASegmentsEndLiesAtThatEndAndNoCurveGivesTheOrigin) {
    auto* group = Make(0, engine::AnimationCurve::Constant(0.f, 1.f, 0.f));
    group->Awake();
    const float segment = 1.f / 50.f;
    // The distance 0.06 is the end of the third segment and the start of the fourth, so the point
    // has to come out at 60 units whichever of them is used.
    EXPECT_NEAR(group->GetPosition(50, 3 * segment).x, 1000.f * 3 * segment, 1e-2f);
    // A single sample forms no segment to walk along, so the answer falls back to the origin, as
    // it does for a distance beyond the curve's end.
    EXPECT_EQ(group->GetPosition(1, 0.1f), glm::vec2(0.f, 0.f));
    EXPECT_EQ(group->GetPosition(50, 5.f), glm::vec2(0.f, 0.f)) << "past the end";
    // A curve without keys has no length, so both the length and the position come back as zero
    // rather than failing.
    group->SetCurve(engine::AnimationCurve());
    EXPECT_EQ(group->CalculateCurveLength(50), 0.f);
    EXPECT_EQ(group->GetPosition(50, 0.2f), glm::vec2(0.f, 0.f));
}

TEST_F(PanelsTest, AButtonWidgetIsInteractableOnlyWhileShownAndClickSetsItsTrigger) {
    engine::GameObject* go = scene->CreateGameObject("Widget");
    go->AddComponent<engine::ui::RectTransform>();
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* animator = go->AddComponent<engine::anim::Animator>();
    animator->SetControllerPath("UI/Animations/UIPanel");
    auto* widget = go->AddComponent<ButtonWidget>();
    // The references are set before `Awake` is called by hand, so that it runs with the button and
    // the animator in place.
    widget->m_button = engine::Ref(button);
    widget->m_targetAnimator = engine::Ref(animator);
    widget->m_clickTrigger = "play_show";
    widget->PanelAnimator().m_animator = engine::Ref(animator);
    widget->Awake();

    auto data = std::make_shared<UI::UIPanelData>();
    widget->ShowWidget(data);
    EXPECT_TRUE(widget->IsShowed().Value());
    EXPECT_EQ(widget->BaseData(), data);
    EXPECT_TRUE(button->Interactable());
    widget->HideWidget();
    EXPECT_FALSE(button->Interactable()) << "before the hide animation, not after it";
    EXPECT_FALSE(widget->IsShowed().Value()) << "at once";
    EXPECT_EQ(widget->BaseData(), nullptr);

    int clicks = 0;
    auto id = widget->AddListener([&] { ++clicks; });
    // Puts the animator in its hide state and drops the trigger left by `HideWidget`. The move to
    // "showing" further down can then come from the click's trigger alone.
    animator->Play("ui_panel_anim_hide");
    animator->ResetTrigger("play_hide");
    button->OnClick.Raise();
    EXPECT_EQ(clicks, 1);
    // An advance of zero lets the animator act on the trigger without any time passing.
    animator->Advance(0.f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "showing") << "the click set the widget's trigger";
    // The id returned by `AddListener` is what takes the listener out again; the next click must
    // leave the count at 1.
    widget->RemoveListener(id);
    button->OnClick.Raise();
    EXPECT_EQ(clicks, 1);
    widget->SetActive(false);
    EXPECT_FALSE(go->ActiveSelf());
}

// `Mine` derives from the base data class, but base data is not a `Mine`. The second call must
// therefore clear `Data` and not leave the earlier value standing, and it reports the mismatch as
// an error.
TEST_F(PanelsTest, ATypedWidgetReadsItsOwnDataClassOnly) {
    struct Mine : UI::UIPanelData {};
    engine::GameObject* go = scene->CreateGameObject("Typed");
    auto* widget = go->AddComponent<UiAnimatedWidgetOf<Mine>>();
    EXPECT_EQ(*widget->RequiredPanelDataType(), typeid(Mine));
    widget->ShowWidget(std::make_shared<Mine>());
    EXPECT_NE(widget->Data, nullptr);
    engine::ScopedLogCapture logs;
    widget->ShowWidget(std::make_shared<UI::UIPanelData>());
    EXPECT_EQ(widget->Data, nullptr);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "the data is dropped"));
}

TEST_F(PanelsTest, TheUiCameraIsStackedOverTheSceneCameraAndTakenOutAgain) {
    engine::GameObject* main = scene->CreateGameObject("Main");
    auto* sceneCamera = main->AddComponent<engine::Camera>();

    // This part runs before any object carries the camera tag; once the tagged camera exists, the
    // lookup would find it.
    engine::GameObject* holder = scene->CreateGameObject("NoUiCamera");
    holder->SetActive(false);
    auto* lonely = holder->AddComponent<AddUICameraToStack>();
    EXPECT_EQ(lonely->UiCamera(), nullptr) << "no camera given and none tagged";

    engine::GameObject* ui = scene->CreateGameObject("UICamera");
    ui->SetTag("UiCamera");
    auto* uiCamera = ui->AddComponent<engine::Camera>();
    engine::GameObject* stacker = scene->CreateGameObject("Stacker");
    // The object stays inactive while its scene camera is assigned, so the component is switched
    // on with the reference already set.
    stacker->SetActive(false);
    auto* add = stacker->AddComponent<AddUICameraToStack>();
    add->m_cameraWithStack = engine::Ref(sceneCamera);
    stacker->SetActive(true);
    EXPECT_EQ(add->UiCamera(), uiCamera) << "found by its tag";
    EXPECT_TRUE(engine::CameraStackData::Of(*sceneCamera).StackContains(*uiCamera));
    EXPECT_EQ(engine::CameraStackData::Of(*uiCamera).renderType, engine::CameraStackData::RenderType::Overlay);
    // Immediate destruction undoes the stacking within the call: the camera leaves the stack and
    // returns to the `Base` type, with no frame stepped in between.
    engine::Lifecycle::DestroyImmediate(*stacker);
    EXPECT_FALSE(engine::CameraStackData::Of(*sceneCamera).StackContains(*uiCamera));
    EXPECT_EQ(engine::CameraStackData::Of(*uiCamera).renderType, engine::CameraStackData::RenderType::Base);
}

// Moving a pivot or an anchor on its own shifts the rect: a pivot change of 0.5 on this box, 200
// units wide, would move it by 100. The helpers have to offset the position by the same amount, so
// the world rect is compared with the one taken before.
TEST_F(PanelsTest, RectHelpersKeepTheRectWhereItWas) {
    engine::GameObject* canvas = scene->CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* go = scene->CreateGameObject("Box", &canvas->GetTransform());
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({200.f, 100.f});
    const engine::ui::Rect before = rect->WorldRect();
    RectTransformExt::SetPivot(rect, {0.f, 1.f});
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.f, 1.f));
    EXPECT_NEAR(rect->WorldRect().x, before.x, 1e-3f);
    EXPECT_NEAR(rect->WorldRect().y, before.y, 1e-3f);
    // The third component has no meaning for an anchor; the value 7 is there to show that it is
    // left out.
    RectTransformExt::SetAnchor(rect, {0.f, 0.f, 7.f}, {0.f, 0.f, 7.f});
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.f, 0.f));
    EXPECT_NEAR(rect->WorldRect().x, before.x, 1e-2f);
    EXPECT_NEAR(rect->WorldRect().y, before.y, 1e-2f);
    // A null rect is accepted, and the call simply has to return.
    RectTransformExt::SetPivot(nullptr, {0.f, 0.f});
}

// The prototype is copied and not handed out itself. `Return` switches a copy off but keeps it, so
// the next `Rent` gives back the same object, switched on again.
TEST_F(PanelsTest, APoolMakesCopiesUnderThePrototypesParentAndReusesReturnedOnes) {
    engine::GameObject* parent = scene->CreateGameObject("Icons");
    engine::GameObject* proto = scene->CreateGameObject("Icon", &parent->GetTransform());
    auto* image = proto->AddComponent<engine::ui::Image>();
    Orvik::Meta::Core::Pool::ImagePool pool;
    pool.m_proto = engine::Ref(image);
    engine::ui::Image* first = pool.Rent();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, image);
    EXPECT_EQ(first->GetTransform().Parent(), &parent->GetTransform());
    pool.Return(*first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    // With no prototype set there is nothing to copy, so `Rent` gives null and callers have to
    // allow for it.
    Orvik::Meta::Core::Pool::ImagePool none;
    EXPECT_EQ(none.Rent(), nullptr);
}

// The fade lasts 0.5 seconds. After 15 frames, or 0.25 seconds, the alpha must lie strictly
// between 0 and the starting 0.5, which shows that it set out from the current value. After 45
// frames, or 0.75 seconds, the tween is over and rests on its target without overshooting.
TEST_F(PanelsTest, DoAlphaTweensTheGroupFromWhereItIs) {
    engine::GameObject* go = scene->CreateGameObject("Group");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0.5f);
    CanvasGroupTween::DoAlpha(*group, 0.f, 0.5f);
    Frames(15, 1.f / 60.f);
    EXPECT_GT(group->Alpha(), 0.f);
    EXPECT_LT(group->Alpha(), 0.5f);
    Frames(30, 1.f / 60.f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
}
