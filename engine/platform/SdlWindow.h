#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The desktop window with its OpenGL 3.3 core context. Create gives null, with one logged line
// saying why, when there is no display or the driver cannot give a 3.3 core context; the run
// then goes on headless.
class SdlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Zesto Run!";
        bool resizable = true;
        bool hidden = false;  // for tests: drawn off screen, nothing pops up
        bool vsync = true;
    };

    static std::unique_ptr<SdlWindow> Create(const Options& options);
    // Whether a window could be opened here (a display answers), without opening one.
    static bool DisplayAvailable(std::string* why = nullptr);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    // In window coordinates (what mouse events are given in).
    glm::ivec2 Size() const;
    // In pixels of the GL framebuffer.
    glm::ivec2 DrawableSize() const;
    void SwapBuffers();
    bool VsyncOn() const { return vsync_; }

    // Sets the engine screen from the window: the UI keeps the 1080 x 1920 reference layout, the
    // screen's height is the reference height and its width follows the window's proportions.
    void UpdateScreen() const;
    // A point in window coordinates (origin top left) as a screen position (origin bottom left).
    glm::vec2 ToScreen(const glm::vec2& windowPoint) const;

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine
