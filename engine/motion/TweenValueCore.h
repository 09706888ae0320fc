#pragma once

#include "engine/motion/TweenCore.h"

#include <glm/glm.hpp>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::detail {

// A tween of one value read and written through a getter and a setter. The start value is
// read when the tween starts (after its delay), so chained tweens start where the last ended.
template <class T>
class TweenValueCore final : public TweenCore {
public:
    TweenValueCore(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

protected:
    bool Startup() override {
        try {
            start_ = getter_();
            return true;
        } catch (const std::exception& e) {
            LogFailure("getter", e.what());
        } catch (...) {
            LogFailure("getter", "unknown exception");
        }
        KillQuietly();
        return false;
    }

    void Render(int64_t pass, double, double to, bool) override {
        if (IsLinkDead()) {
            KillQuietly();
            return;
        }
        const float f = EasedFraction(pass, to);
        try {
            setter_(Blend(f));
            return;
        } catch (const std::exception& e) {
            LogFailure("setter", e.what());
        } catch (...) {
            LogFailure("setter", "unknown exception");
        }
        KillQuietly();  // a throwing setter would otherwise log every frame
    }

private:
    T Blend(float f) const {
        if (f == 0.f) return start_;
        if (f == 1.f) return end_;
        if constexpr (std::is_same_v<T, float>) {
            return start_ + (end_ - start_) * f;
        } else {
            return glm::mix(start_, end_, f);
        }
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

}  // namespace engine::detail
