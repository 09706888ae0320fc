/*
 * Plays the splash animation inside a routine that CoreLoader awaits before it shows the loading
 * bar.
 */
#include "framework/startup/SplashScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

namespace Orvik::Modules::Core::Loading {

void SplashScreenController::Fields(engine::FieldVisitor& v) {
    v.Field("m_screenTime", m_screenTime);
    v.Field("m_animator", m_animator);
}

engine::Routine SplashScreenController::Initialize() {
    // The object may be destroyed while the routine waits, so this reference is tested before
    // members are touched again.
    engine::Ref<SplashScreenController> self(this);
    GetGameObject().SetActive(true);
    engine::Ref<engine::anim::Animator> animator = m_animator;
    if (!animator) {
        engine::Log::Error("Splash on '{}' has no animator; it is skipped", Name());
        GetGameObject().SetActive(false);
        co_return;
    }
    // The default 2.5 gives speed 0.4, stretching a one-second animation to 2.5 seconds; zero or
    // less plays at normal speed.
    animator->SetSpeed(m_screenTime > 0.f ? 1.f / m_screenTime : 1.f);
    animator->SetTrigger("show");
    // Waits a frame before the first test, so a state still reading "default" just after the
    // trigger does not end the splash.
    do {
        co_await engine::NextFrame{};
    } while (self && animator && !animator->GetCurrentAnimatorStateInfo(0).IsName("default"));
    if (self) GetGameObject().SetActive(false);
}

}  // namespace Orvik::Modules::Core::Loading
