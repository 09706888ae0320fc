#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Eased fraction for t in [0, 1] (t is clamped; NaN reads as 0). Every ease gives exactly 0
// at 0 and 1 at 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Case-insensitive name as written in the enumeration ("OutQuad", "outquad").
std::optional<Ease> TryParseEase(std::string_view text);
// As TryParseEase, but an unknown name is logged as an error and gives `fallback`.
Ease ParseEase(std::string_view text, Ease fallback = Ease::OutQuad);
std::span<const Ease> AllEases();

}  // namespace engine
