#pragma once

#include "engine/core/Ref.h"
#include "gameplay/AnimationInfo.h"

namespace engine::ui {
class Button;
}

// The multiplier button's exit once its video paid: its pulse stops and it shrinks away.
class EndScreenVideo {
public:
    static void HideVideoButton(const engine::Ref<engine::ui::Button>& button, const AnimationInfo& info, const void* owner);
};
