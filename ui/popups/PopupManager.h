#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "ui/popups/BuyHumanPopupInfo.h"
#include "ui/popups/PopupType.h"
#include "ui/popups/PrizePopupInfo.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace engine {
class Container;
class GameObject;
}  // namespace engine

class BasePopup;

// Shows the modal popups: makes one from the first template of its type, under the popup
// parent, through the container. One popup of a class at a time; there is no queue.
//
// A request that cannot be shown (no template of that type, one of its class still open, the
// template makes no popup) is refused with a warning, and its hide callback runs on the next
// frame all the same, so whoever waits for the popup goes on.
class PopupManager : public engine::Component {
public:
    static PopupManager* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    // Returns whether the popup was shown. `hidedCallback` runs when it has hidden (or, when
    // refused, on the next frame). `info` is the popup's own record (PrizePopupInfo,
    // BuyHumanPopupInfo) or empty.
    bool ShowPopup(PopupType popupType, std::function<void()> hidedCallback, std::any info = {});
    bool ShowKeyPopup(std::function<void()> onClaimed);
    bool ShowGiftPopup(std::function<void()> onClaimed, PrizePopupInfo prizePopupInfo);
    bool ShowBuyHumanPopup(BuyHumanPopupInfo buyHumanPopupInfo, std::function<void()> onClaimed);
    bool ShowRateUs(std::function<void()> onClaimed);
    bool ShowDailyPopup(std::function<void()> onClaimed);
    bool ShowChallengeWelcomePopup();
    bool ShowMissions();
    // Developer hook: opens the popup of that number with no info and no callback.
    bool SHOW_TEST_POPUP(int type);

    // Whether the daily reward is due: never claimed and the level for it reached, or claimed
    // on an earlier local calendar day.
    bool IsDailyPopupAvailable() const;

    // Raised for every request, also one that is then refused.
    static inline engine::Event<> OnPopupShow;
    // A popup was made and shown (its type), for the run's transcript.
    static inline engine::Event<PopupType> OnPopupOpened;

    // Templates made in code (tests), searched after the listed ones.
    void AddPopupTemplate(const engine::GameObject* prototype);
    void SetPopupTransform(engine::Transform* parent) { popupTransform = parent; }
    // Whether a popup of that type's class is shown and has not finished hiding.
    bool IsOpen(PopupType popupType) const;
    // The popups shown and not yet hidden.
    std::vector<BasePopup*> ActivePopups() const;
    // The last request, shown or not.
    PopupType LastType() const { return lastType_; }
    const std::any& LastInfo() const { return lastInfo_; }

    std::vector<engine::ResourceRef<engine::GameObject>> popupTemplates;
    engine::Ref<engine::Transform> popupTransform;

    // True once per local calendar day: the menu offers a due daily reward the first time it
    // shows on a day, not each time it comes back that day (it would cover whatever screen the
    // player opened next); a run that goes on past midnight offers the next day's reward.
    bool TakeMenuDailyOffer();

private:
    struct ActivePopup {
        std::type_index type;
        engine::Ref<BasePopup> popup;
    };
    struct Template {
        const engine::GameObject* prototype = nullptr;
        const BasePopup* popup = nullptr;
    };
    std::vector<Template> Templates() const;
    void Refuse(PopupType popupType, const char* why, std::function<void()> hidedCallback);
    void ForgetClosed();

    static inline engine::Ref<PopupManager> instance_;
    std::vector<const engine::GameObject*> extraTemplates_;
    std::vector<ActivePopup> activePopups_;
    engine::Container* container_ = nullptr;
    std::weak_ptr<void> containerAlive_;
    PopupType lastType_ = PopupType::GameKey;
    std::any lastInfo_;
    // The local day (days since the clock's epoch) of the menu's last offer.
    std::optional<int64_t> menuDailyOfferDay_;
};
