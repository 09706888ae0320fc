#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"

#include <vector>

class BaseAnnouncer;

// Shows a praise after every goal: from the difficult-win list when the shot touched anything
// but a goal on its way, else from the win list.
class AnnouncerController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsDifficultWin() const { return isDifficultWin; }
    BaseAnnouncer* LastWinAnnouncer() const { return lastWinAnnouncer.Get(); }

    // Editor settings.
    std::vector<engine::ResourceRef<engine::GameObject>> winAnnouncers;
    std::vector<engine::ResourceRef<engine::GameObject>> difficultWinAnnouncers;
    engine::Ref<engine::Transform> announcerTransform;

private:
    void OnGoal();

    engine::Ref<BaseAnnouncer> lastWinAnnouncer;
    bool isDifficultWin = false;
    std::vector<engine::Subscription> subscriptions_;
};
