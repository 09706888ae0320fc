#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvik::Modules::Core::Loading {

// The loading bar: eases toward its target each frame and prints the percent.
class LoadingScreenController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    void Initialize(bool showVantreoLogo);
    // A new target: the shown value first jumps to the previous target, then eases from there.
    void ChangeProgress(float percent);
    void StopUpdateCoroutine();
    void DeInitialize();

    float ShownValue() const { return m_percentValue; }
    float Target() const { return m_progress; }
    bool IsUpdating() const { return m_stateUpdateCoroutine.IsRunning(); }

    engine::Ref<engine::ui::Slider> m_progressBar;
    bool m_usePercents = true;
    engine::Ref<engine::ui::Text> m_percent;
    engine::Ref<engine::ui::Image> m_gameIcon;
    std::string m_androidIcon;
    std::string m_iosIcon;
    engine::Ref<engine::GameObject> m_vantreoLogo;
    engine::Ref<engine::GameObject> m_gameNameText;
    float m_speed = 0.5f;

private:
    engine::Routine StateUpdate();
    void Show(float value);

    float m_percentValue = 0.f;
    float m_oldValue = 0.f;
    float m_progress = 0.f;
    engine::RoutineHandle m_stateUpdateCoroutine;
};

}  // namespace Orvik::Modules::Core::Loading
