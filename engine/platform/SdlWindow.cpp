/*
 * Opens an SDL window with an OpenGL context and maps its size and points to the engine's Screen.
 * Create starts SDL video, opens the window, makes the context and checks its version, in that
 * order; a failure on the way answers null, and the destructor releases what was already made.
 * UpdateScreen sets the layout size that ToScreen later scales to, so it has to run again after a
 * resize.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kReferenceHeight = 1920.f;

// SDL's video part is started once per window; the count keeps a second window from quitting it.
int videoUsers = 0;

bool StartVideo(std::string* why) {
    if (videoUsers > 0 || SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool SdlWindow::DisplayAvailable(std::string* why) {
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!StartVideo(why)) return false;
    // Video is shut down again only if this call started it; a window in use keeps it running.
    if (!started && videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options) {
    std::string why;
    if (!StartVideo(&why)) {
        Log::Warning("No display ({}): running headless", why.empty() ? "no video driver" : why);
        return nullptr;
    }
    // Counted before the window object exists, because its destructor counts down on the early
    // returns below as well.
    ++videoUsers;
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const int width = std::max(options.width, 1);
    const int height = std::max(options.height, 1);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (!window->window_) {
        Log::Warning("The window could not be opened ({}): running headless", SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Log::Warning("No OpenGL 3.3 core context ({}): running headless", SDL_GetError());
        return nullptr;
    }
    // epoxy answers the version as major times 10 plus minor, so 33 is 3.3. It needs a current
    // context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        Log::Warning("OpenGL {}.{} is older than 3.3: running headless", epoxy_gl_version() / 10,
                     epoxy_gl_version() % 10);
        return nullptr;
    }
    // vsync_ records what the driver granted, not what was asked for: SDL answers 0 only if the
    // interval was set.
    window->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info("Window {}x{}, OpenGL {} ({})", width, height, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    window->UpdateScreen();
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before its window, and the video part last.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (--videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void SdlWindow::UpdateScreen() const {
    const glm::ivec2 size = Size();
    if (size.x <= 0 || size.y <= 0) return;  // minimised: keep the last layout
    // A 540 x 960 window gives 1920 * 540 / 960 = 1080; a square one gives 1920 x 1920.
    const float width = std::round(kReferenceHeight * static_cast<float>(size.x) / static_cast<float>(size.y));
    Screen::SetResolution(std::max(1, static_cast<int>(width)), static_cast<int>(kReferenceHeight));
}

glm::vec2 SdlWindow::ToScreen(const glm::vec2& windowPoint) const {
    const glm::ivec2 size = Size();
    if (size.x <= 0 || size.y <= 0) return {0.f, 0.f};
    const float sx = static_cast<float>(Screen::Width()) / static_cast<float>(size.x);
    const float sy = static_cast<float>(Screen::Height()) / static_cast<float>(size.y);
    // The y axis is flipped before scaling: in a 540 x 960 window over a 1080 x 1920 screen, the
    // point (270, 240) becomes (540, 1440).
    return {windowPoint.x * sx, (static_cast<float>(size.y) - windowPoint.y) * sy};
}

}  // namespace engine
