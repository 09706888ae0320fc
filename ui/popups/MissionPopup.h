/*
 * Declares the popup component and its wiring: engine refs to the buttons, mission panels, pips,
 * and the element lists set in the editor. The UI types are only forward declared, so a source
 * that works through these refs must include their headers itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/popups/BasePopup.h"

#include <vector>

namespace engine::ui { class Button; class Image; class Text; }
class UiMissionPanel;
class MissionStageElement;

// The missions popup: the current missions with their progress, collecting a finished one's
// coins, and the missions' gift once enough are done.
class MissionPopup : public BasePopup {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Show(std::any info, std::function<void()> hidedCallback) override;
    void Hide() override;
    void OnDestroy() override;

    void UpdateUi(bool isImmediately);

    // Editor settings.
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> prizeButton;
    std::vector<engine::Ref<UiMissionPanel>> uiMissionPanels;
    // Each pip gets its state through MissionStageElement::Fill, which tweens its image to the
    // size for that state, or jumps there when its isImmediately argument is true.
    std::vector<engine::Ref<MissionStageElement>> completedMissionsStages;
    std::vector<engine::Ref<engine::GameObject>> simpleUiElements;
    std::vector<engine::Ref<engine::GameObject>> specialEventUiElements;
    engine::Ref<engine::ui::Image> skinImage;
    engine::Ref<engine::ui::Text> lostDaysText;
    engine::Ref<engine::ui::Text> lostHoursText;

private:
    void MissionCollected(UiMissionPanel* panel);
    void OpenGift();

    bool closedSent_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
