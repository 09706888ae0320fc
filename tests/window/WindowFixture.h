#pragma once

#include "engine/core/Engine.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace windowtest {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A hidden 540 x 960 window with the GL renderer and the window's input, and an engine on a
// manual clock drawing into it. Without a display the test is skipped, saying why.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!engine::SdlWindow::DisplayAvailable(&why))
            GTEST_SKIP() << "No display (" << why << "): the window tests need one; make test runs them under xvfb-run";
        engine::SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        window = engine::SdlWindow::Create(options);
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 window can be opened on this display";
        std::shared_ptr<engine::render::GlRenderer> made = engine::render::GlRenderer::Create(*window);
        ASSERT_TRUE(made);
        renderer = made;
    }

    void TearDown() override {
        engine_.reset();
        renderer.reset();
        window.reset();
        engine::Screen::Reset();
    }

    engine::Engine::Options BackEnds(engine::Engine::Options options = {}) {
        options.renderer = renderer;
        options.input = std::make_shared<engine::input::SdlInputSource>(*window);
        return options;
    }
    void StartEngine(engine::Engine::Options options = {}) {
        engine_ = std::make_unique<engine::Engine>(clock, BackEnds(std::move(options)));
    }

    // Draws one more frame (no time passes) and gives its pixels.
    engine::ImageFile Capture() {
        renderer->CaptureNextFrame();
        engine_->Step(0.f);
        auto image = renderer->TakeCapture();
        EXPECT_TRUE(image);
        return image ? *image : engine::ImageFile{};
    }

    // The pixel at a screen point (engine screen units, origin bottom left).
    static glm::ivec4 PixelAt(const engine::ImageFile& image, const glm::vec2& screenPoint) {
        const float sx = float(image.width) / float(engine::Screen::Width());
        const float sy = float(image.height) / float(engine::Screen::Height());
        const int x = std::clamp(int(screenPoint.x * sx), 0, image.width - 1);
        const int y = std::clamp(image.height - 1 - int(screenPoint.y * sy), 0, image.height - 1);
        const uint8_t* p = image.pixels.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Differs(const glm::ivec4& a, const glm::ivec4& b, int tolerance = 12) {
        return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
    }
    // Pixels of the image unlike `colour`, as a share of all.
    static double ShareUnlike(const engine::ImageFile& image, const glm::ivec4& colour) {
        size_t unlike = 0;
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
            if (Differs({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], 255}, colour)) ++unlike;
        }
        return image.pixels.empty() ? 0.0 : double(unlike) / double(image.pixels.size() / 4);
    }

    engine::ManualClock clock;
    std::unique_ptr<engine::SdlWindow> window;
    std::shared_ptr<engine::render::GlRenderer> renderer;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace windowtest
