/*
 * Turns a linear fraction into an eased one and converts eases to and from their text names.
 * Evaluate settles both end points itself and then picks a formula. Many Out and InOut forms have
 * no formula of their own: the Out and InOut helpers build them by mirroring and scaling an In
 * function passed as a pointer. One table, kNames, feeds naming, parsing and the list of eases, so
 * these agree in content and order.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Log.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOut halves the output of the function it is given, overshoot included. With kBack the dip
// below 0 is about 0.1; with this larger factor, about 2.595, it is about 0.2, which InOut brings
// back to 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// A new ease needs a row here and a case in Evaluate. The size is explicit: too many rows fail to
// compile, while a missing row would be filled with Linear and an empty name.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

constexpr std::array<Ease, kNames.size()> kAll = [] {
    std::array<Ease, kNames.size()> all{};
    for (size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].first;
    return all;
}();

// Four upward parabolas of equal curvature, each later one shifted to its low point and raised.
// Since n is d squared, the first reaches 1 exactly at t = 1/d. For t = 0.5 the second arc
// applies: 0.5 - 1.5/2.75 is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The first half runs `in` at double speed and half height, the second is its point reflection.
// With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875. The halves meet at 0.5 because `in` reaches
// 1 at 1.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// Approaches 2^-10, about 0.001, at t = 0 instead of 0; the early returns in Evaluate supply the
// exact end point.
float InExpo(float t) { return std::pow(2.f, 10.f * t - 10.f); }
float InCirc(float t) { return 1.f - std::sqrt(std::max(0.f, 1.f - t * t)); }
float InSine(float t) { return 1.f - std::cos(t * kPi * 0.5f); }
float InBack(float t) { return (kBack + 1.f) * t * t * t - kBack * t * t; }
float InBackInOut(float t) { return (kBackInOut + 1.f) * t * t * t - kBackInOut * t * t; }
float InBounce(float t) { return 1.f - OutBounce(1.f - t); }
// A sine wave with a period of 0.3 in t under an envelope that doubles every 0.1. The 10.75 offset
// sets the phase so that the sine is -1 at t = 1 and the result lands on 1.
float InElastic(float t) {
    constexpr float c = 2.f * kPi / 3.f;
    return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * c);
}
// As InElastic with a longer period, 0.45 of its own input. InOut feeds that input at double
// speed, so a wave takes 0.225 of the whole ease.
float InElasticInOut(float t) {
    constexpr float c = 2.f * kPi / 4.5f;
    return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 11.125f) * c);
}

// Reflects `in` through the centre: with InQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, float (*in)(float)) { return 1.f - in(1.f - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negated comparison because comparisons with NaN are false, so NaN also leaves
    // here.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) * 0.5f;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(t, InQuad);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(t, InQuart);
        case Ease::InOutQuart: return InOut(t, InQuart);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(t, InQuint);
        case Ease::InOutQuint: return InOut(t, InQuint);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(t, InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(t, InElastic);
        case Ease::InOutElastic: return InOut(t, InElasticInOut);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(t, InBack);
        case Ease::InOutBack: return InOut(t, InBackInOut);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumeration, such as a cast integer, which then behaves
    // as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    return "Linear";
}

std::optional<Ease> TryParseEase(std::string_view text) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // std::tolower is undefined for negative values other than EOF, so a plain char has to
            // go through unsigned char first.
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
        }
        return true;
    };
    for (const auto& [value, name] : kNames) {
        if (same(text, name)) return value;
    }
    return std::nullopt;
}

Ease ParseEase(std::string_view text, Ease fallback) {
    if (auto ease = TryParseEase(text)) return *ease;
    Log::Error("Unknown ease \"{}\"; using {}", text, EaseName(fallback));
    return fallback;
}

std::span<const Ease> AllEases() { return kAll; }

}  // namespace engine
