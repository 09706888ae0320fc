#include "ui/debug/showFPS.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void showFPS::Fields(engine::FieldVisitor& v) {
    v.Field("fpsText", fpsText);
    v.Field("deltaTime", deltaTime);
}

void showFPS::Update() {
    // Real frame time: with the game paused (time scale 0) the label still tells the frame rate.
    deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
    auto* text = fpsText.Get();
    if (!text) return;
    // No frame time yet (or a stopped clock) has no rate to show, and must not divide by zero.
    if (!(deltaTime > 0.f)) {
        text->SetText("0");
        return;
    }
    text->SetText(std::to_string(static_cast<long long>(std::ceil(1.0 / static_cast<double>(deltaTime)))));
}
