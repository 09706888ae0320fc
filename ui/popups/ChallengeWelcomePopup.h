/*
 * Declares the challenge intro, whose single event tells the game that the player has pressed
 * start. Prize data comes from the editor-set reward table, and the shop and preview serve only to
 * draw a skin prize.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/SkinPreview.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui { class Button; class Text; }
namespace Shop { class IShop; }
namespace Shop::ZestoShop { class ZestoShopSettings; }
class ChallengeReward;

// The challenge intro: shows the prize of the next challenge (a skin or coins) and starts it.
class ChallengeWelcomePopup : public BasePopup {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Hide() override;
    void OnDestroy() override;

    void OnStartClicked();

    // The player starts the challenge.
    static inline engine::Event<> OnChallengeStart;

    // Editor settings.
    engine::Ref<engine::ui::Text> buyTextLocalize;
    // Hidden when the reward table has no row for the next challenge.
    engine::Ref<engine::ui::Button> startButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> challengeText;
    // Shown for a skin prize and hidden for coins, the reverse of coinObjects; with no prize row
    // both groups are hidden.
    std::vector<engine::Ref<engine::GameObject>> persObjects;
    std::vector<engine::Ref<engine::GameObject>> coinObjects;
    engine::Ref<engine::ui::Text> coinAmount;
    // One row per challenge, in playing order, row 0 being challenge 1.
    engine::ResourceRef<ChallengeReward> challengeReward;
    engine::ResourceRef<engine::GameObject> skinWindowDrawerPrefab;
    engine::ResourceRef<Shop::ZestoShop::ZestoShopSettings> zestoShopSettings;

private:
    void ShowPrize();
    // Null entries in the list are skipped.
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

    std::shared_ptr<Shop::IShop> zestoShop;
    SkinPreview skinWindowDrawer;
    // The challenge label's initial text, in which {0} stands for the challenge number.
    std::string challengeFormat_;
    std::vector<engine::Subscription> buttons_;
};
