#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/popups/BasePopup.h"

#include <vector>

namespace engine::ui { class Button; }
class DailyPopupObject;

// The daily-reward calendar: pages of nine days, today's prize collected by the claim button.
class DailyPopup : public BasePopup {
public:
    static constexpr int kDaysPerPage = 9;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnClaimClicked();
    // The day tile i (from 0) shows on a calendar with `daysClaimed` days claimed.
    static int DayOfTile(int tile, int daysClaimed);

    // Editor settings.
    std::vector<engine::Ref<DailyPopupObject>> dailyPopupObjects;
    engine::Ref<engine::ui::Button> claimButton;

private:
    void MarkClaimed();

    bool claimed_ = false;
    std::vector<engine::Subscription> buttons_;
};
