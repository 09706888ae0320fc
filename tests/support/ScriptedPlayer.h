#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace testsupport {

// Plays shots the way a thumb does: a drag on the shot area through the event system (press,
// a few moves over some frames, release), with a little seeded wobble on every point.
class ScriptedPlayer {
public:
    // A drag in screen pixels (y grows up the screen).
    struct Drag {
        glm::vec2 from{0.f};
        glm::vec2 to{0.f};
    };

    ScriptedPlayer(engine::Engine& engine, engine::ui::EventSystem& events, uint32_t seed, float wobblePixels = 0.f)
        : engine_(engine), events_(events), random_(seed), wobble_(wobblePixels) {}

    // The drags of a small search (lengths up the screen, sideways angles), the ones that point
    // the ball straight at the goal first.
    std::vector<Drag> Search(const glm::vec3& ball, const glm::vec3& goal) const {
        const float width = static_cast<float>(engine::ui::Screen::Width());
        const float height = static_cast<float>(engine::ui::Screen::Height());
        const glm::vec2 from{width * 0.5f, height * 0.25f};
        const float ahead = std::max(goal.z - ball.z, 1.f);
        const float slope = (goal.x - ball.x) / ahead;  // sideways per forward, toward the goal
        std::vector<Drag> out;
        for (float length : {0.36f, 0.28f, 0.45f}) {
            const float up = height * length;
            std::vector<float> sideways;
            for (int step = -6; step <= 6; ++step) sideways.push_back(slope * up + static_cast<float>(step) * width * 0.035f);
            std::stable_sort(sideways.begin(), sideways.end(), [&](float a, float b) {
                return std::abs(a - slope * up) < std::abs(b - slope * up);
            });
            for (float side : sideways) out.push_back({from, from + glm::vec2(side, up)});
        }
        return out;
    }

    // Presses, moves over six frames and lifts; each point wobbles by the player's noise.
    void Play(const Drag& drag, float frame = 1.f / 60.f) {
        const glm::vec2 from = Wobble(drag.from);
        const glm::vec2 to = Wobble(drag.to);
        events_.PointerDown(from);
        constexpr int kMoves = 6;
        for (int i = 1; i <= kMoves; ++i) {
            events_.Drag(Wobble(from + (to - from) * (static_cast<float>(i) / kMoves)));
            engine_.Step(frame);
        }
        events_.PointerUp(to);
    }

private:
    glm::vec2 Wobble(const glm::vec2& point) {
        if (wobble_ <= 0.f) return point;
        std::normal_distribution<float> noise(0.f, wobble_);
        return point + glm::vec2(noise(random_), noise(random_));
    }

    engine::Engine& engine_;
    engine::ui::EventSystem& events_;
    std::mt19937 random_;
    float wobble_;
};

}  // namespace testsupport
