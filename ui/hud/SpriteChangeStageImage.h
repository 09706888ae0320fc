#pragma once

#include "engine/core/Ref.h"
#include "ui/hud/BaseStageImage.h"

#include <string>

namespace engine::ui {
class Image;
}

// A marker that swaps its picture: full when done, empty otherwise.
class SpriteChangeStageImage : public BaseStageImage {
public:
    void Fields(engine::FieldVisitor& v) override;

    void Fill() override;
    void HalfFill() override {}
    void Reset() override;

    // Editor settings.
    engine::Ref<engine::ui::Image> filledImage;
    std::string fullSprite;
    std::string emptySprite;
};
