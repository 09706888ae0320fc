#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "gameplay/BezieControll.h"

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
    // Sideways steps of the search each side, and their width as a share of the screen.
    static constexpr int kSteps = 6;
    static constexpr float kStepWidth = 0.035f;
    // The search for a point spans the whole sideways reach of a drag, in finer steps, and
    // shorter drags than the goal's: a key, a target or an opponent may stand wide or near.
    static constexpr int kAimSteps = 12;
    static constexpr float kAimStepWidth = 0.025f;
    // How far inside the middle of the goal a player aims to beat the keeper, in metres.
    static constexpr float kPostAim = 1.5f;
    // A thumb lifts off less exactly than it moves: the release scatters this many times the
    // wobble sideways, which is what makes a casual player miss a narrow gap.
    static constexpr float kReleaseScatter = 6.f;

    // Frames a player holds the ball before try `tries` (0 for the first) of a stage: after a
    // miss against a moving wall or keeper, the next try comes at another moment of their motion.
    static int HoldFrames(int tries) {
        constexpr int kHolds[] = {0, 100, 50, 150, 25, 125, 75, 175};
        return kHolds[static_cast<size_t>(std::max(tries, 0)) % std::size(kHolds)];
    }

    ScriptedPlayer(engine::ui::EventSystem& events, uint32_t seed, float wobblePixels = 0.f)
        : events_(events), random_(seed), wobble_(wobblePixels) {}

    // The drags of a small search: three lengths up the screen and sideways offsets each side.
    // The shot area's own tables tell where each drag sends the ball at the goal's depth; the
    // first drags are the ones aimed as a player aims at a guarded goal, inside a post on the
    // side nearer the ball's line first, then the other post, then the middle. A player who
    // missed all of these tries them again harder and softer before the drags in between.
    // `start` is the curve the shot area starts from on this stage (its base curve when null):
    // a player sees the path the drag draws, so aims with the curve the stage really uses.
    static std::vector<Drag> Search(const glm::vec3& ball, const glm::vec3& goal, const BezieCurve* start = nullptr) {
        const float width = static_cast<float>(engine::ui::Screen::Width());
        const float height = static_cast<float>(engine::ui::Screen::Height());
        const glm::vec2 from{width * 0.5f, height * 0.25f};
        const float ahead = std::max(goal.z - ball.z, 1.f);
        const float across = goal.x - ball.x;
        const float nearSide = across > 0.f ? -1.f : 1.f;  // the post nearer the ball's line
        const std::vector<float> aims{across + nearSide * kPostAim, across - nearSide * kPostAim,
                                      across + nearSide * kPostAim * 0.5f, across - nearSide * kPostAim * 0.5f, across};
        const BezieControll* shot = ShotArea();
        std::vector<Drag> out;
        std::vector<Drag> rest;
        for (float length : {0.36f, 0.28f, 0.45f}) {
            const float up = height * length;
            struct Candidate {
                float side;
                float x;
                bool used;
            };
            std::vector<Candidate> candidates;
            for (int step = -kSteps; step <= kSteps; ++step) {
                const float side = static_cast<float>(step) * width * kStepWidth;
                const float x = shot ? SidewaysAt(*shot, {side / width, up / height}, ahead, start) : side / up * ahead;
                candidates.push_back({side, x, false});
            }
            for (float aim : aims) {
                Candidate* best = nullptr;
                for (auto& c : candidates) {
                    if (!c.used && (!best || std::abs(c.x - aim) < std::abs(best->x - aim))) best = &c;
                }
                if (!best) continue;
                best->used = true;
                out.push_back({from, from + glm::vec2(best->side, up)});
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [across](const Candidate& a, const Candidate& b) { return std::abs(a.x - across) < std::abs(b.x - across); });
            for (const auto& c : candidates) {
                if (!c.used) rest.push_back({from, from + glm::vec2(c.side, up)});
            }
        }
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }

    // The drags of the same search for one point to pass through (a key, a marked opponent, a
    // target circle): for each length, the drags that send the ball nearest the point's line at
    // its depth, the best of every length first, then the second best, and so on.
    static std::vector<Drag> SearchAt(const glm::vec3& ball, const glm::vec3& point, const BezieCurve* start = nullptr) {
        const float width = static_cast<float>(engine::ui::Screen::Width());
        const float height = static_cast<float>(engine::ui::Screen::Height());
        const glm::vec2 from{width * 0.5f, height * 0.25f};
        const float ahead = std::max(point.z - ball.z, 1.f);
        const float across = point.x - ball.x;
        const BezieControll* shot = ShotArea();
        std::vector<std::vector<std::pair<float, Drag>>> byLength;
        for (float length : {0.32f, 0.26f, 0.20f}) {
            const float up = height * length;
            std::vector<std::pair<float, Drag>> drags;
            for (int step = -kAimSteps; step <= kAimSteps; ++step) {
                const float side = static_cast<float>(step) * width * kAimStepWidth;
                const float x = shot ? SidewaysAt(*shot, {side / width, up / height}, ahead, start) : side / up * ahead;
                drags.push_back({std::abs(x - across), {from, from + glm::vec2(side, up)}});
            }
            std::stable_sort(drags.begin(), drags.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            byLength.push_back(std::move(drags));
        }
        std::vector<Drag> out;
        for (size_t rank = 0; rank < byLength.front().size(); ++rank)
            for (const auto& drags : byLength) out.push_back(drags[rank].second);
        return out;
    }

    // Where a drag of `drag` (fractions of the screen, y up) sends the ball sideways, relative to
    // its start, by the time it is `ahead` further on: the curve the shot area makes of the drag
    // from `start` (its base curve when null), then straight on along its end.
    static float SidewaysAt(const BezieControll& shot, const glm::vec2& drag, float ahead, const BezieCurve* start = nullptr) {
        const auto strength = [](float d, float max) { return max == 0.f ? 0.f : std::min(std::abs(d) / max, 1.f); };
        const float cx = strength(drag.x, shot.maxXOffset);
        const float cy = strength(drag.y, shot.maxYOffset);
        const float side = drag.x >= 0.f ? 1.f : -1.f;
        const BezieCurve& base = start ? *start : shot.bezieCurve;
        const glm::vec2 p1{base.offsetForSecond.x - side * (shot.x2.GetOffsetByForce(cx) + shot.x2Angle.GetOffsetByForce(cy)),
                           base.offsetForSecond.z + shot.z2.GetOffsetByForce(cx) + shot.z2Angle.GetOffsetByForce(cy)};
        const glm::vec2 p2{base.offsetForThird.x - side * (shot.x3.GetOffsetByForce(cx) + shot.x3Angle.GetOffsetByForce(cy)),
                           base.offsetForThird.z + shot.z3.GetOffsetByForce(cx) + shot.z3Angle.GetOffsetByForce(cy)};
        if (ahead >= p2.y) {
            const float run = p2.y - p1.y;
            return run > 0.f ? p2.x + (ahead - p2.y) * (p2.x - p1.x) / run : p2.x;
        }
        float lo = 0.f, hi = 1.f;  // the curve's z grows with t for every drag of the tables
        for (int i = 0; i < 30; ++i) {
            const float t = 0.5f * (lo + hi);
            const float z = 2.f * (1.f - t) * t * p1.y + t * t * p2.y;
            (z < ahead ? lo : hi) = t;
        }
        const float t = 0.5f * (lo + hi);
        return 2.f * (1.f - t) * t * p1.x + t * t * p2.x;
    }

    // Presses at the drag's start (wobbled); Step then moves once per frame and lifts.
    void Begin(const Drag& drag) {
        from_ = Wobble(drag.from);
        to_ = Wobble(drag.to);
        if (wobble_ > 0.f) to_.x += std::normal_distribution<float>(0.f, wobble_ * kReleaseScatter)(random_);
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
    // A tap on a button (or anything clickable) at its centre, through the event system: a
    // covered or locked button does not get it. Returns whether the tap reached it.
    bool Tap(engine::GameObject& target) { return events_.Click(target); }
    // The whole drag, stepping the engine a frame after each move.
    void Play(engine::Engine& engine, const Drag& drag, float frame = 1.f / 60.f) {
        Begin(drag);
        while (!Step()) engine.Step(frame);
        engine.Step(frame);
    }

private:
    // The shot area's tables as shipped (null when its template does not load).
    static const BezieControll* ShotArea() {
        const engine::GameObject* area = engine::Resources::LoadTemplate("Gameplay/ShotArea");
        return area ? area->GetComponent<BezieControll>() : nullptr;
    }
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
