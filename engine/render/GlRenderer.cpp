/*
 * Produces one window frame per Render call. Active cameras are gathered from the loaded scenes in
 * depth order and split by whether they name a render texture; those that do are drawn first, so
 * the UI painter can show their pictures in the same frame. The window cameras follow, then the
 * UI, then an optional read-back of the pixels, and last the swap. Off-screen targets are created
 * on demand and kept by path, failures included.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderTarget.h"
#include "engine/render/GlScenePainter.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

namespace engine::render {
namespace {

// Sides beyond this are taken as this (a typo in a size must not take all the memory).
constexpr int kMaxTargetSide = 4096;

std::vector<Camera*> Cameras() {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    Scene* kept = &SceneManager::DontDestroyOnLoadScene();
    // The kept scene is added just when the list lacks it, since listing it twice would draw its
    // cameras twice.
    if (std::find(scenes.begin(), scenes.end(), kept) == scenes.end()) scenes.push_back(kept);
    std::vector<Camera*> cameras;
    for (Scene* scene : scenes) {
        for (const auto& object : scene->Objects()) {
            if (!object || !object->ActiveInHierarchy() || object->IsDestroyRequested()) continue;
            for (Camera* camera : object->GetComponents<Camera>())
                if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
        }
    }
    // Stable, so cameras of equal depth keep scene order: depths 1, 0, 0 draw as second, third,
    // first.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

GlRenderer::GlRenderer(SdlWindow& window) : window_(window) {}

GlRenderTarget* GlRenderer::Target(const std::string& path) {
    auto it = targets_.find(path);
    if (it != targets_.end()) return it->second.get();
    std::unique_ptr<GlRenderTarget> made;
    if (const auto* texture = Resources::Load<RenderTexture>(path)) {
        // A size of 8192x0 becomes 4096x1; the lower bound also keeps the aspect division in
        // DrawTargets away from zero.
        const int width = std::clamp(texture->Width(), 1, kMaxTargetSide);
        const int height = std::clamp(texture->Height(), 1, kMaxTargetSide);
        made = std::make_unique<GlRenderTarget>(width, height);
        if (!made->Valid()) {
            Log::Warning("The render texture '{}' ({}x{}) cannot be made on this driver: its camera draws nothing",
                         path, width, height);
            made.reset();
        }
    } else {
        Log::Warning("The render texture '{}' is missing: its camera draws nothing", path);
    }
    // A null entry is stored too, so a failed path is neither retried nor logged again.
    return targets_.emplace(path, std::move(made)).first->second.get();
}

void GlRenderer::DrawTargets(const std::vector<Camera*>& cameras) {
    std::map<GlRenderTarget*, bool> cleared;
    for (Camera* camera : cameras) {
        GlRenderTarget* target = Target(camera->targetTexture);
        if (!target) continue;
        target->Bind();
        glDepthMask(GL_TRUE);
        // Two cameras sharing a target stack like those on the window: the first clears colour and
        // depth, the second just depth, keeping the picture below.
        if (!cleared[target]) {
            cleared[target] = true;
            const glm::vec4 background = camera->backgroundColor;
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        const glm::ivec2 size = target->Size();
        scene_->Draw(*camera, float(size.x) / float(size.y));
        target->MarkDrawn();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(SdlWindow& window) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window));
    // The cache comes first because both painters are given a reference to it; as an earlier
    // member it is also destroyed after them.
    renderer->textures_ = std::make_unique<GlTextureCache>();
    renderer->scene_ = std::make_unique<GlScenePainter>(*renderer->textures_);
    renderer->ui_ = std::make_unique<GlUiPainter>(*renderer->textures_);
    if (!renderer->scene_->Valid() || !renderer->ui_->Valid()) {
        Log::Warning("The OpenGL shaders could not be built: running headless");
        return nullptr;
    }
    return renderer;
}

void GlRenderer::Render() {
    const auto started = std::chrono::steady_clock::now();
    const glm::ivec2 drawable = window_.DrawableSize();
    // Leaving here keeps a requested capture pending until a frame is really drawn.
    if (drawable.x <= 0 || drawable.y <= 0) return;  // minimised
    // glClear obeys the scissor rectangle, so a test left enabled could clear just part of the
    // frame.
    glDisable(GL_SCISSOR_TEST);
    std::vector<Camera*> cameras, targetCameras;
    for (Camera* camera : Cameras()) (camera->targetTexture.empty() ? cameras : targetCameras).push_back(camera);
    DrawTargets(targetCameras);

    glViewport(0, 0, drawable.x, drawable.y);
    glDepthMask(GL_TRUE);
    const float aspect = float(drawable.x) / float(drawable.y);

    if (cameras.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (i == 0) {
            const glm::vec4 background = cameras[i]->backgroundColor;
            glClearColor(background.r, background.g, background.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);  // stacked over the cameras below
        }
        scene_->Draw(*cameras[i], aspect);
    }
    // Looking up a path may create its target, whose constructor rebinds the window framebuffer,
    // so UI drawing continues there. Null is returned until a camera has drawn into it.
    ui_->Draw(drawable, [this](const std::string& path) -> const GlRenderTarget* {
        const GlRenderTarget* target = Target(path);
        return target && target->Drawn() ? target : nullptr;
    });

    // Read after the UI and before the swap, since the back buffer's contents are undefined once
    // swapped.
    if (captureNext_) {
        captureNext_ = false;
        ImageFile image;
        image.width = drawable.x;
        image.height = drawable.y;
        image.pixels.resize(size_t(drawable.x) * size_t(drawable.y) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, drawable.x, drawable.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        image.FlipRows();
        for (size_t p = 3; p < image.pixels.size(); p += 4) image.pixels[p] = 255;
        capture_ = std::move(image);
    }
    lastDrawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    window_.SwapBuffers();
}

std::optional<ImageFile> GlRenderer::TakeCapture() {
    auto out = std::move(capture_);
    // A moved-from optional still holds a value, so without the reset a second call would return
    // an emptied image.
    capture_.reset();
    return out;
}

}  // namespace engine::render
