#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "ui/screens/BaseScreen.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine::ui { class Button; class Image; class RectTransform; }
namespace Shop { class IShop; }
namespace sdk { class Haptics; }
class ChallengeReward;
class SettingButton;
class SupportSettings;

// The screen between levels: shop, missions, challenge and the settings fan-out (vibration,
// sound, support e-mail), with badges for an affordable skin and a finished mission.
class MenuScreen : public BaseScreen {
public:
    static constexpr const char* kVibroOnKey = "vibroOn";
    static constexpr const char* kSoundOnKey = "soundOn";
    static constexpr const char* kSupportSubject = "Zesto Run!";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;
    void Show(std::any screenInfo) override;
    void Hide(std::function<void()> onComplete) override;

    void OnSettingsButtonClick();
    void OnVibroClicked();
    void OnSoundClicked();
    void UpdateAvailableItemsHighlight();
    void UpdateMissionsAlert();
    bool InSettings() const { return inSettings; }
    sdk::Haptics& Haptics();
    void SetHaptics(std::shared_ptr<sdk::Haptics> haptics) { haptics_ = std::move(haptics); }

    // Composes the support e-mail to the configured address.
    static void SendDeleteDataEmail();
    // The support e-mail's text: device, system, app version, region and advertising id.
    static std::string SupportEmailBody();

    static inline engine::Event<> OnOpenShop;

    // Editor settings.
    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Button> missionsButton;
    engine::Ref<engine::ui::Button> challengeButton;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<engine::ui::Button> vibroButton;
    engine::Ref<engine::ui::Button> soundButton;
    engine::Ref<engine::ui::Button> messageButton;
    engine::Ref<engine::ui::Image> settingsImage;
    std::string settingsInSprite;
    std::string settingsOutSprite;
    engine::Ref<engine::ui::Image> vibroImage;
    std::string vibroOnSprite;
    std::string vibroOffSprite;
    engine::Ref<engine::ui::Image> soundImage;
    std::string soundOnSprite;
    std::string soundOffSprite;
    engine::Ref<engine::GameObject> NewAvailableForPurchase;
    engine::Ref<engine::GameObject> alertForMissionObject;
    engine::Ref<engine::GameObject> challengeNotificationImage;
    engine::ResourceRef<ChallengeReward> challengeReward;
    int minLevelsForStartChallenges = 3;
    std::vector<engine::Ref<SettingButton>> settingButtons;
    glm::vec2 offset2{0.f, 150.f};
    float animtime = 0.1f;

protected:
    // The level behind the menu starts with the drag that hides it: switching the input off
    // under that finger, even for a moment, would drop the drag.
    bool LocksInputWhileHiding() const override { return false; }

private:
    void ApplySwitches();
    void SetSprite(engine::ui::Image* image, const std::string& sprite);

    std::shared_ptr<Shop::IShop> _shop;
    std::shared_ptr<sdk::Haptics> haptics_;
    bool inSettings = false;
    bool missingButtonLogged_ = false;
    std::vector<engine::Ref<SettingButton>> settingButtonsTemp;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Subscription showRoom_;
    std::vector<engine::Subscription> buttons_;
};
