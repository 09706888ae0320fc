#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/AnimationInfo.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}
class BaseStageImage;
class Stage;

// The bar at the top of a level that shows the player's progress through it. It slides in when
// shown and out (then goes inactive) when hidden. The kinds listen to the events of their level
// kind while subscribed; a level's destruction empties the bar and ends the subscription.
class StagesBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void Show();
    // Slides out and goes inactive when the slide ends; with `isImmediately` at once.
    virtual void Hide(bool isImmediately);
    // Once per level: a call on a bar already subscribed changes nothing.
    virtual void SubscribeOnEvents();
    virtual void UnsubscribeOnEvents();

    bool IsHided() const { return isHided; }
    bool IsSubscribed() const { return isSubscribed_; }
    const std::vector<engine::Ref<BaseStageImage>>& ExistedStages() const { return existedStages; }
    // The marker at `index`, or null when there is none.
    BaseStageImage* StageImageAt(int index) const;
    // The markers of a new level's stages, once the director has chosen the bar (the kinds that
    // build from the stages override it).
    virtual void OnUiForCreatedLevelCreated(const std::vector<Stage*>& /*stages*/) {}

    // Editor settings.
    AnimationInfo showAnimationInfo;
    float yOffset = 300.f;
    engine::Ref<engine::ui::RectTransform> animaionTransform;
    engine::Ref<engine::ui::RectTransform> stagesTransform;
    engine::ResourceRef<engine::GameObject> stageCircle;

protected:
    // A new marker from the template, reset, appended; null (logged) without a template.
    BaseStageImage* CreateStageImage();
    // Markers 0 to `stageNumber` full and the next one in play; a number past the markers is
    // ignored.
    void FillStagesUpTo(int stageNumber);
    // Shows the new markers' bar as hidden again when it was hidden (its slide goes on).
    void KeepHidden();
    // Width of the marker template's rect; 0 without a template.
    float StageImageWidth() const;
    void Listen(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    std::vector<engine::Ref<BaseStageImage>> existedStages;
    float beginYPosition = 0.f;
    bool isHided = false;

private:
    void OnLevelDestroyed();
    void SetActiveParts(bool active);
    void SlideTo(float y, bool deactivateAtEnd);

    bool isSubscribed_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
