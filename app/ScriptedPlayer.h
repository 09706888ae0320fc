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

// Plays shots the way a thumb does: a drag on the shot area through the event system (press,
// a few moves over as many frames, release), with a little seeded wobble on every point.
class ScriptedPlayer {
public:
    // A drag in screen pixels (y grows up the screen).
    struct Drag {
        glm::vec2 from{0.f};
        glm::vec2 to{0.f};
    };
    static constexpr int kMoves = 6;

    ScriptedPlayer(engine::ui::EventSystem& events, uint32_t seed, float wobblePixels = 0.f)
        : events_(events), random_(seed), wobble_(wobblePixels) {}

    // The drags of a small search (three lengths up the screen, sideways angles each side), the
    // ones that point the ball straight at the goal first.
    static std::vector<Drag> Search(const glm::vec3& ball, const glm::vec3& goal) {
        const float width = static_cast<float>(engine::ui::Screen::Width());
        const float height = static_cast<float>(engine::ui::Screen::Height());
        const glm::vec2 from{width * 0.5f, height * 0.25f};
        const float ahead = std::max(goal.z - ball.z, 1.f);
        const float slope = (goal.x - ball.x) / ahead;  // sideways per forward, toward the goal
        std::vector<Drag> out;
        for (float length : {0.36f, 0.28f, 0.45f}) {
            const float up = height * length;
            const float aim = slope * up;
            std::vector<float> sideways;
            for (int step = -6; step <= 6; ++step) sideways.push_back(aim + static_cast<float>(step) * width * 0.035f);
            std::stable_sort(sideways.begin(), sideways.end(),
                             [aim](float a, float b) { return std::abs(a - aim) < std::abs(b - aim); });
            for (float side : sideways) out.push_back({from, from + glm::vec2(side, up)});
        }
        return out;
    }

    // Presses at the drag's start (wobbled); Step then moves once per frame and lifts.
    void Begin(const Drag& drag) {
        from_ = Wobble(drag.from);
        to_ = Wobble(drag.to);
        move_ = 0;
        events_.PointerDown(from_);
    }
    // One move of the drag under way; true once the finger is lifted.
    bool Step() {
        if (move_ >= kMoves) return true;
        ++move_;
        events_.Drag(Wobble(from_ + (to_ - from_) * (static_cast<float>(move_) / kMoves)));
        if (move_ < kMoves) return false;
        events_.PointerUp(to_);
        return true;
    }
    // The whole drag, stepping the engine a frame after each move.
    void Play(engine::Engine& engine, const Drag& drag, float frame = 1.f / 60.f) {
        Begin(drag);
        while (!Step()) engine.Step(frame);
        engine.Step(frame);
    }

private:
    glm::vec2 Wobble(const glm::vec2& point) {
        if (wobble_ <= 0.f) return point;
        std::normal_distribution<float> noise(0.f, wobble_);
        return point + glm::vec2(noise(random_), noise(random_));
    }

    engine::ui::EventSystem& events_;
    std::mt19937 random_;
    float wobble_;
    glm::vec2 from_{0.f};
    glm::vec2 to_{0.f};
    int move_ = kMoves;
};
