#pragma once

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/TimeDriver.h"
#include "engine/motion/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// Fresh tween system and frame time per test; frames are driven through the player loop.
class TweenTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Reset();
        TimeDriver::Reset(nullptr, Time::kDefaultFixedDeltaTime);
    }
    void TearDown() override {
        TweenManager::Reset();
        TimeDriver::Reset(nullptr, Time::kDefaultFixedDeltaTime);
    }

    // One frame's Update phase with `dt` unscaled seconds.
    void Frame(float dt) {
        TimeDriver::BeginFrame(dt);
        PlayerLoop::Run(FramePhase::Update);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    void FixedStep() {
        TimeDriver::BeginFixedStep();
        PlayerLoop::Run(FramePhase::FixedStep);
        TimeDriver::EndFixedStep();
    }

    float x_ = 0.f;
    std::vector<std::string> events_;

    Tween MoveX(float to, float duration) {
        return TweenManager::To([this] { return x_; }, [this](float v) { x_ = v; }, to, duration).SetEase(Ease::Linear);
    }
    // A linear tween of x_ that writes its callbacks into events_ as "<name> <callback>".
    Tween Logged(const std::string& name, float to, float duration) {
        return MoveX(to, duration)
            .OnStart([this, name] { events_.push_back(name + " start"); })
            .OnComplete([this, name] { events_.push_back(name + " complete"); });
    }
    std::function<void()> Note(const std::string& text) {
        return [this, text] { events_.push_back(text); };
    }
};

}  // namespace engine::test
