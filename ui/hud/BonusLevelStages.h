#pragma once

#include "ui/hud/StagesBar.h"

#include <string>

namespace engine::ui {
class Image;
}

// The bar of a bonus level: three balls, one emptied per shot; every show refills them.
class BonusLevelStages : public StagesBar {
public:
    static constexpr int kShotsCount = 3;

    void Fields(engine::FieldVisitor& v) override;
    void Show() override;
    void SubscribeOnEvents() override;

    int ShotsCount() const { return shotsCount; }

    // Editor settings.
    std::vector<engine::Ref<engine::ui::Image>> ballsImage;
    std::string fullBall;
    std::string unfullBall;

private:
    void OnShot();

    int shotsCount = kShotsCount;
};
