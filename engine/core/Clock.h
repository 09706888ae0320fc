#pragma once

#include <chrono>

namespace engine {

// Source of real (unscaled, monotonic) time in seconds. The app uses the steady clock;
// tests step a manual one.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

class SteadyClock : public IClock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock : public IClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
