/*
 * Drains SDL's event queue once per Poll and turns it into pointer calls, key presses, touch
 * counts and engine state changes. Mouse and touch share one pointer: whichever goes down first
 * owns it until its own release, tracked by mouseDown_, fingerDown_ and finger_. Focus and
 * minimise events both pass through SetForeground, which reduces them to single transitions.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Engine.h"
#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/ui/EventSystem.h"

#include <SDL2/SDL.h>

namespace engine::input {
namespace {

ui::EventSystem* Events() { return ui::EventSystem::Current(); }

// SDL gives finger positions as fractions of the window with y growing downwards, while screen y
// grows upwards. On a screen 1000 high, y = 0.25 becomes 750.
glm::vec2 FingerToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), (1.f - y) * static_cast<float>(Screen::Height())};
}

}  // namespace

void SdlInputSource::SetForeground(bool foreground) {
    // Minimising can send both a minimised and a focus-lost event; only the first one to arrive
    // changes anything.
    if (foreground == foreground_) return;
    foreground_ = foreground;
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Going to the background pauses, as on a phone; the order mirrors a phone's too.
    if (foreground) {
        engine->SetApplicationPaused(false);
        engine->SetApplicationFocused(true);
    } else {
        engine->SetApplicationFocused(false);
        engine->SetApplicationPaused(true);
    }
}

void SdlInputSource::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (Engine* engine = Engine::Current()) engine->Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: window_.UpdateScreen(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: SetForeground(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: SetForeground(true); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                // Held keys send repeated key-down events; dropping them makes one hold count as
                // one press.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) BackKey::Press();
                else if (event.key.keysym.sym == SDLK_F3) Input::PressKey(KeyCode::F3);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive as finger events of their own; their mouse copies are dropped.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_)
                    break;
                // The flag is set only when an event system receives the press, so drags and
                // releases are never sent without a matching press.
                if (auto* events = Events()) {
                    mouseDown_ = true;
                    events->PointerDown(window_.ToScreen({float(event.button.x), float(event.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                if (auto* events = Events()) events->Drag(window_.ToScreen({float(event.motion.x), float(event.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                    break;
                // Cleared even when no event system exists any more, otherwise the pointer would
                // stay taken and later presses would be dropped.
                mouseDown_ = false;
                if (auto* events = Events()) events->PointerUp(window_.ToScreen({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_FINGERDOWN:
                // Counted before the pointer check, so the touch count includes fingers that do
                // not drive the pointer.
                Input::SetTouchCount(Input::TouchCount() + 1);
                // A finger skipped here does not take over when the first one lifts; it has to go
                // down again.
                if (fingerDown_ || mouseDown_) break;  // one pointer: further fingers wait
                if (auto* events = Events()) {
                    fingerDown_ = true;
                    finger_ = event.tfinger.fingerId;
                    events->PointerDown(FingerToScreen(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
                if (auto* events = Events()) events->Drag(FingerToScreen(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                // Every lifted finger lowers the count, which SetTouchCount keeps from going below
                // 0.
                Input::SetTouchCount(Input::TouchCount() - 1);
                if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
                fingerDown_ = false;
                if (auto* events = Events()) events->PointerUp(FingerToScreen(event.tfinger.x, event.tfinger.y));
                break;
            default: break;
        }
    }
}

}  // namespace engine::input
