#pragma once

#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

#include <string>

namespace engine::ui {

// A sprite drawn in its rect, whole or partly filled.
class Image : public Graphic {
public:
    void Fields(FieldVisitor& visitor) override;

    // Resource path of the sprite; empty draws a plain rect of the colour.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN gives 0).
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine::ui
