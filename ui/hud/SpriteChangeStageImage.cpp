/*
 * Shows a marker's state by swapping one image between two sprites; half progress changes nothing,
 * so a stage in play keeps its last picture.
 */
#include "ui/hud/SpriteChangeStageImage.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Image.h"

void SpriteChangeStageImage::Fields(engine::FieldVisitor& v) {
    v.Field("filledImage", filledImage);
    v.Field("fullSprite", fullSprite);
    v.Field("emptySprite", emptySprite);
}

void SpriteChangeStageImage::Fill() {
    if (filledImage) filledImage->SetSprite(fullSprite);
}

void SpriteChangeStageImage::Reset() {
    if (filledImage) filledImage->SetSprite(emptySprite);
}
