/*
 * Declares the skin-offer popup: its editor-set widgets, the item on offer and the flags that let
 * one purchase run at a time. The shop handle and preview live from Awake to OnDestroy, while the
 * item and its labels are settled in Show.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/AnimationInfo.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/BuyHumanPopupInfo.h"
#include "ui/popups/SkinPreview.h"

#include <memory>
#include <vector>

namespace engine::ui { class Button; class Text; }
namespace Shop { class IShop; class IShopItem; }
namespace Shop::ZestoShop { class ZestoShopSettings; }

// The skin offer: one locked skin for its price, or a given skin handed over free.
class BuyHumanPopup : public BasePopup {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void Show(std::any info, std::function<void()> hidedCallback) override;
    void Hide() override;
    void OnDestroy() override;

    void OnUnlockClicked();
    void OnSkipClicked();

    const std::shared_ptr<Shop::IShopItem>& OfferedItem() const { return bouthItem; }
    // True from the unlock click until the shop answers, whether with success or failure.
    bool IsPurchasePending() const { return purchasePending_; }

    // The offer was skipped.
    static inline engine::Event<> OnSkip;

    // Editor settings.
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> buyButtonLocalize;
    // Switched off for a forced item too, not just for an Instagram one.
    std::vector<engine::Ref<engine::GameObject>> deactivateInInstagramItemObjects;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> nextText;
    AnimationInfo nextTextAnimationInfo;
    // Time before the skip button is enabled and its label starts to fade in.
    float delayForShow = 1.f;
    engine::Ref<engine::ui::Text> priseText;
    // Hidden when the item is forced.
    engine::Ref<engine::GameObject> plashkaObject;
    engine::Ref<engine::ui::Text> buyTextLocalize;
    engine::Ref<engine::GameObject> skinObject;
    engine::ResourceRef<engine::GameObject> skinWindowDrawerPrefab;
    engine::ResourceRef<Shop::ZestoShop::ZestoShopSettings> zestoShopSettings;
    engine::ResourceRef<engine::GameObject> winIdleEffect;
    engine::Ref<engine::Transform> idleEffectTransform;
    engine::ResourceRef<engine::GameObject> coinIdleEffect;
    engine::Ref<engine::Transform> coinIdleEffectTransform;

private:
    void Unlocked();

    std::shared_ptr<Shop::IShop> zestoShop;
    // Null when neither the info record nor LevelManager supplied an item; unlocking then does
    // nothing, but skipping still works.
    std::shared_ptr<Shop::IShopItem> bouthItem;
    BuyHumanPopupInfo buyHumanPopupInfo;
    SkinPreview skinWindowDrawer;
    bool purchasePending_ = false;
    // Set on the first successful purchase and not cleared again, so a popup instance unlocks at
    // most once.
    bool unlocked_ = false;
    std::vector<engine::Subscription> buttons_;
};
