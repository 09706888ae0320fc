#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class AsyncOperation;
namespace ui {
class Canvas;
class CanvasGroup;
class Slider;
}  // namespace ui
}  // namespace engine

// The game's own start splash, standing in the start scene instead of the framework's loader:
// it sets the frame rate, loads the game scene beside itself, fills its bar while the scene
// loads, fades out once both are done and then announces that the game scene is ready. It
// runs no loading step and leaves the start scene loaded.
class Splashstrap : public engine::Component {
public:
    static constexpr int GAME_SCENE_BUILD_INDEX = 1;
    static constexpr float BAR_END_VALUE = 0.96f;
    static constexpr float BAR_DURATION_SEC = 1.5f;
    static constexpr float FADE_DURATION_SEC = 0.5f;
    static constexpr int WEAK_DEVICE_FRAME_RATE = 30;
    static constexpr int FRAME_RATE = 60;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // 30 frames a second on a weak device, 60 otherwise.
    static int TargetFrameRate(bool isDeviceWeak) { return isDeviceWeak ? WEAK_DEVICE_FRAME_RATE : FRAME_RATE; }

    bool ScenesLoaded() const { return _scenesLoaded; }
    bool IsEnded() const { return isEnded; }
    bool IsDone() const { return m_done; }

    // Raised once, when the splash canvas is gone.
    static inline engine::Event<> OnGameSceneLoad;

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::CanvasGroup> _group;
    engine::Ref<engine::ui::Slider> _slider;

protected:
    // Whether the game scene has come up; the load watcher waits for it.
    virtual bool IsGameSceneLoaded() const;

private:
    engine::Routine LoadWatcher();
    engine::Routine HideWatcher();

    bool _scenesLoaded = false;
    bool isEnded = false;
    bool m_done = false;
    std::shared_ptr<engine::AsyncOperation> async;
};
