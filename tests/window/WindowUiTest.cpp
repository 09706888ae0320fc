// The UI model drawn in a window, and the window's events reaching the engine: what a person
// sees and does, checked by pixels and by the handlers that hear it.
#include "WindowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoRenderTarget.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

const glm::ivec4 kBackground{20, 30, 40, 255};

// Writes one word per callback into `lines`, so a test can check which handlers ran and in what
// order with a single vector comparison. It serves both the pointer tests and the focus test,
// since the focus and pause callbacks are recorded in the same list.
class Recorder : public Component, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerClick(PointerEventData&) override { lines.push_back("click"); }
    // The press point comes from `pressPosition`, not `position`, because the pointer may already
    // have moved by the time a drag begins.
    void OnBeginDrag(PointerEventData& d) override { lines.push_back("begin"); press = d.pressPosition; }
    // Repeated drags in a row collapse into one "drag", so the expected list does not depend on
    // how many motion events or frames a drag takes.
    void OnDrag(PointerEventData&) override { if (lines.empty() || lines.back() != "drag") lines.push_back("drag"); }
    void OnEndDrag(PointerEventData& d) override { lines.push_back("end"); release = d.position; }
    void OnApplicationFocus(bool focused) override { lines.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }
    std::vector<std::string> lines;
    glm::vec2 press{0.f};
    glm::vec2 release{0.f};
};

class WindowUiTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the engine is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        StartEngine();
        scene = &engine_->CreateScene("ui");
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        // Turns the 0 to 255 ints into the 0 to 1 floats the camera takes, so red 20 becomes about
        // 0.078. Pixel checks against the background go through `Differs` rather than exact
        // equality.
        camera->backgroundColor = glm::vec4(glm::vec3(kBackground) / 255.f, 1.f);
        canvas = scene->CreateGameObject("Canvas");
        // Box reads its parent's RectTransform without a null check, so the canvas needs one
        // before anything is placed under it.
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }

    // A child of `parent` covering the screen rect [min, max].
    GameObject* Box(GameObject* parent, const std::string& name, const glm::vec2& min, const glm::vec2& max) {
        GameObject* object = scene->CreateGameObject(name, &parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        const glm::vec2 parentMin = parent->GetComponent<RectTransform>()->WorldRect().Min();
        // With both anchors and the pivot at the lower left corner, the anchored position is
        // simply the offset from the parent's lower left corner, and the size delta is the full
        // size. For example, "Content" at {0, 900} under "Window" at {100, 1000} gets position
        // {-100, -100} and size {1080, 400}.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetAnchoredPosition(min - parentMin);
        rect->SetSizeDelta(max - min);
        return object;
    }
    Image* Picture(GameObject* parent, const std::string& name, const glm::vec2& min, const glm::vec2& max,
                   const glm::vec4& colour) {
        auto* image = Box(parent, name, min, max)->AddComponent<Image>();
        image->SetColor(colour);
        return image;
    }

    // SDL's window coordinates of a screen point.
    glm::vec2 WindowPoint(const glm::vec2& screen) const {
        const glm::ivec2 size = window->Size();
        // Screen points have y up and SDL has y down, so y is scaled and then subtracted from the
        // window height. In a 540 by 960 window with a 1080 by 1920 screen, the point {540, 400}
        // becomes x = 270 and y = 960 - 200 = 760.
        return {screen.x * float(size.x) / float(Screen::Width()), float(size.y) - screen.y * float(size.y) / float(Screen::Height())};
    }
    void PushMouse(Uint32 type, const glm::vec2& screen) {
        const glm::vec2 p = WindowPoint(screen);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The cast drops the fraction of a window pixel, so a position read back from the
            // engine can be slightly off; the drag test allows 4 units for this.
            event.motion.x = int(p.x);
            event.motion.y = int(p.y);
            // Motion events carry the set of held buttons; the left one is marked because the
            // motion pushed here is part of a drag.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = int(p.x);
            event.button.y = int(p.y);
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        // SDL copies the event into its queue, so the local may go out of scope. Nothing reacts
        // until a later Step polls the queue.
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(window->Handle());
        SDL_PushEvent(&event);
    }

    // Both stay null when SetUp returns early; googletest does not run the test body in that case.
    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(WindowUiTest, TheScreenKeepsTheReferenceLayoutAtTheWindowsProportions) {
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Width(), 1080);
    const auto image = Capture();
    EXPECT_EQ(image.width, windowtest::kWidth);
    EXPECT_EQ(image.height, windowtest::kHeight);
    // The point is the centre of the 1080 by 1920 screen. Probes are given in screen units
    // throughout, although the captured image has the window's size.
    EXPECT_FALSE(Differs(PixelAt(image, {540.f, 960.f}), kBackground)) << "an empty UI shows the camera's background";
}

TEST_F(WindowUiTest, ImagesDrawTheirColourAndFillAmountInTheirRect) {
    Picture(canvas, "Plain", {100, 100}, {500, 300}, {1, 0, 0, 1});
    auto* half = Picture(canvas, "Half", {100, 400}, {500, 600}, {0, 1, 0, 1});
    half->SetType(ImageType::Filled);
    half->SetFillMethod(FillMethod::Horizontal);
    // The rect spans x from 100 to 500, so half a horizontal fill ends at x = 300. The probes at
    // 200 and 400 sit well away from that edge on either side.
    half->SetFillAmount(0.5f);
    auto* radial = Picture(canvas, "Quarter", {600, 400}, {1000, 800}, {0, 0, 1, 1});
    radial->SetType(ImageType::Filled);
    radial->SetFillMethod(FillMethod::Radial360);
    radial->SetFillOrigin(2);  // from the top, clockwise: the upper right quarter
    // A quarter turn around the rect's centre {800, 600}. The probe {900, 700} lies in the filled
    // quarter, while {700, 700} and {900, 500} lie in the two quarters next to it, so a wrong
    // origin or a wrong direction fails a check.
    radial->SetFillAmount(0.25f);
    const auto image = Capture();

    EXPECT_EQ(PixelAt(image, {300, 200}), glm::ivec4(255, 0, 0, 255));
    EXPECT_FALSE(Differs(PixelAt(image, {50, 200}), kBackground)) << "nothing drawn beside the rect";
    EXPECT_EQ(PixelAt(image, {200, 500}), glm::ivec4(0, 255, 0, 255)) << "the filled half";
    EXPECT_FALSE(Differs(PixelAt(image, {400, 500}), kBackground)) << "the unfilled half";
    EXPECT_EQ(PixelAt(image, {900, 700}), glm::ivec4(0, 0, 255, 255)) << "the filled quarter";
    EXPECT_FALSE(Differs(PixelAt(image, {700, 700}), kBackground)) << "the upper left quarter is not filled";
    EXPECT_FALSE(Differs(PixelAt(image, {900, 500}), kBackground)) << "the lower right quarter is not filled";
}

TEST_F(WindowUiTest, CanvasGroupsFadeAndMasksClipWhatIsBelowThem) {
    GameObject* faded = Box(canvas, "Faded", {0, 0}, {1080, 400});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.f);
    Picture(faded, "Hidden", {100, 100}, {500, 300}, {1, 1, 1, 1});
    GameObject* half = Box(canvas, "HalfFaded", {0, 400}, {1080, 800});
    half->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Picture(half, "Grey", {100, 500}, {500, 700}, {1, 1, 1, 1});
    GameObject* window = Box(canvas, "Window", {100, 1000}, {500, 1200});
    // The mask's own yellow image gives the clip shape but must not be seen, so the probe inside
    // it expects the content's magenta exactly.
    window->AddComponent<Mask>()->SetShowMaskGraphic(false);
    window->AddComponent<Image>()->SetColor({1, 1, 0, 1});
    // Larger than the mask on all sides, so that clipping has something to remove: {700, 1100} and
    // {300, 950} are inside this picture but outside the window's rect of {100, 1000} to {500,
    // 1200}.
    Picture(window, "Content", {0, 900}, {1080, 1300}, {1, 0, 1, 1});
    const auto image = Capture();

    EXPECT_FALSE(Differs(PixelAt(image, {300, 200}), kBackground)) << "a group at alpha 0 hides its children";
    const glm::ivec4 grey = PixelAt(image, {300, 600});
    // White over red 20 at half strength gives (255 + 20) / 2 = 137 in integer division, and
    // anything within 6 of it passes.
    EXPECT_NEAR(grey.r, (255 + kBackground.r) / 2, 6) << "a group at alpha 0.5 blends its children half way";
    EXPECT_EQ(PixelAt(image, {300, 1100}), glm::ivec4(255, 0, 255, 255)) << "inside the mask: the content";
    EXPECT_FALSE(Differs(PixelAt(image, {700, 1100}), kBackground)) << "outside the mask: clipped";
    EXPECT_FALSE(Differs(PixelAt(image, {300, 950}), kBackground)) << "below the mask: clipped";
}

TEST_F(WindowUiTest, TextIsDrawnInsideItsRectByItsAlignment) {
    auto* text = Box(canvas, "Coins", {100, 1400}, {980, 1600})->AddComponent<Text>();
    text->SetText("1234 coins");
    text->SetFontSize(120);
    text->SetAlignment(TextAnchor::MiddleRight);
    text->SetColor({1, 1, 1, 1});
    const auto image = Capture();

    int inside = 0, outside = 0, leftHalf = 0;
    // Samples every fourth unit across the full width and 100 units above and below the rect, so
    // that glyphs spilling out on any side are counted.
    for (int y = 1300; y < 1700; y += 4) {
        for (int x = 0; x < 1080; x += 4) {
            // The wider tolerance of 40 keeps faint glyph edges from counting as drawn.
            if (!Differs(PixelAt(image, {float(x), float(y)}), kBackground, 40)) continue;
            const bool in = x >= 100 && x <= 980 && y >= 1400 && y <= 1600;
            (in ? inside : outside) += 1;
            // Despite its name, the counter covers only x from 100 to 299, the left 200 of the
            // rect's 880 units, which leaves room for the text to reach past the middle.
            if (in && x < 300) ++leftHalf;
        }
    }
    EXPECT_GT(inside, 100) << "the glyphs are drawn";
    EXPECT_EQ(outside, 0) << "a line that fits stays inside its rect";
    EXPECT_EQ(leftHalf, 0) << "right-aligned text leaves the rect's left side empty";
}

TEST_F(WindowUiTest, AMissingPictureIsAPlainRectOfItsColourAndSaysSoOnce) {
    // Must exist before the sprite is set, so that the warning is caught whether it is logged on
    // setting or on drawing.
    ScopedLogCapture log;
    auto* image = Picture(canvas, "Icon", {100, 100}, {500, 300}, {0, 0, 1, 1});
    image->SetSprite("Nowhere/NoSuchPicture");
    // The first of two captures: a warning repeated with each drawn frame would then be counted
    // twice and fail the check for exactly one.
    Capture();
    const auto shot = Capture();
    EXPECT_EQ(PixelAt(shot, {300, 200}), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(log->Count(LogLevel::Warning, "Nowhere/NoSuchPicture"), 1u);
}

TEST_F(WindowUiTest, ARawImageShowsTheLatestFrameWrittenIntoItsTarget) {
    GameObject* object = Box(canvas, "Video", {100, 100}, {500, 500});
    auto* raw = object->AddComponent<RawImage>();
    auto target = std::make_shared<video::VideoRenderTarget>(4, 2);
    // The top row green, the bottom row blue: rows are stored top first.
    auto paint = [&](const glm::ivec4& top, const glm::ivec4& bottom) {
        auto& pixels = target->MutablePixels();
        // The target has 4 by 2 pixels of four bytes each, 32 bytes in all. Indices 0 to 3 are the
        // top row and 4 to 7 the bottom; pixel 5's blue, for instance, is byte 5 * 4 + 2 = 22.
        for (int i = 0; i < 8; ++i) {
            const glm::ivec4& c = i < 4 ? top : bottom;
            for (int k = 0; k < 4; ++k) pixels[size_t(i * 4 + k)] = uint8_t(c[k]);
        }
        // Marked only after all the bytes are set, so that the mark stands for a complete frame.
        target->MarkWritten();
    };
    raw->SetTexture(target);
    paint({0, 255, 0, 255}, {0, 0, 255, 255});
    auto shot = Capture();
    // Each of the two rows covers 200 units of the rect, with centres at y = 400 and y = 200.
    // Probing at 450 and 150, beyond the centres, stays away from any blending between the rows.
    EXPECT_EQ(PixelAt(shot, {300, 450}), glm::ivec4(0, 255, 0, 255)) << "the picture's top at the rect's top";
    EXPECT_EQ(PixelAt(shot, {300, 150}), glm::ivec4(0, 0, 255, 255));
    paint({255, 0, 0, 255}, {255, 0, 0, 255});
    shot = Capture();
    EXPECT_EQ(PixelAt(shot, {300, 450}), glm::ivec4(255, 0, 0, 255)) << "a new frame replaces the old one";
    // Without a target the raw image is a plain rect of its colour.
    raw->SetTexture(nullptr);
    raw->SetColor({1, 1, 0, 1});
    EXPECT_EQ(PixelAt(Capture(), {300, 300}), glm::ivec4(255, 255, 0, 255));
}

TEST_F(WindowUiTest, TheMousePressMoveAndReleaseAreOnePointersDragAndClick) {
    auto* pad = Picture(canvas, "Pad", {0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.2f, 1});
    auto* recorder = pad->GetGameObject().AddComponent<Recorder>();
    // Lets the pad and its recorder start before any input arrives, which also puts "resume" first
    // in the list.
    engine_->Step(1.f / 60.f);

    PushMouse(SDL_MOUSEBUTTONDOWN, {540, 400});
    engine_->Step(1.f / 60.f);
    for (int i = 1; i <= 5; ++i) {
        // Moves from y = 500 to y = 900 in steps of 100, with one frame per event so that each
        // position is handled by itself.
        PushMouse(SDL_MOUSEMOTION, {540, 400.f + 100.f * float(i)});
        engine_->Step(1.f / 60.f);
    }
    PushMouse(SDL_MOUSEBUTTONUP, {540, 900});
    engine_->Step(1.f / 60.f);
    std::erase(recorder->lines, "click");  // whether a drag ending on its object clicks is the event system's call
    // First the resume every component hears as it starts.
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"resume", "begin", "drag", "end"}));
    EXPECT_NEAR(recorder->press.y, 400.f, 4.f) << "window pixels become screen units, y up";
    EXPECT_NEAR(recorder->release.y, 900.f, 4.f);

    recorder->lines.clear();
    PushMouse(SDL_MOUSEBUTTONDOWN, {300, 300});
    // Press and release are queued for the same frame on purpose: a click this short must still be
    // heard, and without any drag.
    PushMouse(SDL_MOUSEBUTTONUP, {300, 300});
    engine_->Step(1.f / 60.f);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"click"}));
}

TEST_F(WindowUiTest, EscapeIsTheBackKeyForOneFrameAndFocusReachesTheEngine) {
    auto* recorder = scene->CreateGameObject("Listener")->AddComponent<Recorder>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.state = SDL_PRESSED;
    SDL_PushEvent(&key);
    engine_->Step(1.f / 60.f);  // the press is polled in this frame and seen in the next
    engine_->Step(1.f / 60.f);
    EXPECT_TRUE(BackKey::WasPressedThisFrame());
    engine_->Step(1.f / 60.f);
    EXPECT_FALSE(BackKey::WasPressedThisFrame()) << "a press counts in one frame only";
    // Reuses the same event with only the key changed, so the checks below show that F3 is heard
    // as itself and not taken for the back key.
    key.key.keysym.sym = SDLK_F3;  // the developer screen's key
    SDL_PushEvent(&key);
    engine_->Step(1.f / 60.f);
    engine_->Step(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    EXPECT_FALSE(BackKey::WasPressedThisFrame());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine_->Step(1.f / 60.f);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // already in the background: nothing more
    // Queued behind the minimise so that both are handled in one step. The expected list has a
    // single "pause", and the order mirrors itself: blur then pause on leaving, resume then focus
    // on return.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine_->Step(1.f / 60.f);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"resume", "blur", "pause", "resume", "focus"}))
        << "after the resume heard at its start";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine_->Step(1.f / 60.f);
    EXPECT_TRUE(engine_->QuitRequested()) << "closing the window ends the run";
}

}  // namespace
