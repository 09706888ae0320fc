#pragma once

#include <cstdint>

namespace engine {

// Frame timing as components read it. The engine loop writes it; everything else reads.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.3333f;

    static float DeltaTime();          // scaled; inside a fixed step this is the fixed step
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();     // the fixed step, in scaled time
    static float FixedUnscaledDeltaTime();  // real time one fixed step stands for at this time scale
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceLevelStart();  // scaled time since the loop started
    static double UnscaledTime();         // unscaled time since the loop started, at frame start
    static double RealtimeSinceStartup(); // read from the clock now
    static int64_t FrameCount();
    static bool InFixedTimeStep();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Written only through TimeDriver: the engine loop, and tests that step frames by hand.
    struct State {
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float fixedDeltaTime = kDefaultFixedDeltaTime;
        float timeScale = 1.f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        int64_t frameCount = 0;
        bool inFixedStep = false;
        int targetFrameRate = -1;
        const class IClock* clock = nullptr;
    };

private:
    friend class TimeDriver;
    static State& Mutable();
};

}  // namespace engine
