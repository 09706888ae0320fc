#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "services/notifications/NotificationColor.h"
#include "services/notifications/NotificationMessage.h"

#include <array>
#include <memory>
#include <string>

namespace sdk {
class LocalNotifications;
}

// The reminder that brings the player back: a start reminder until the first level is
// completed, then after each completed level a message naming the player's level. Only one is
// ever pending (id 100), and nothing is scheduled outside the local hours 11:00 to 21:00.
class NotificationManager : public engine::Component {
public:
    static constexpr size_t kMessageCount = 7;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Both bounds are outside: 11:00 and 21:00 themselves fail.
    bool IsInsideWindow() const;
    void InitMessages();

    const std::array<NotificationMessage, kMessageCount>& Messages() const { return notificationMessages; }
    const std::string& StartTitle() const { return startTitle; }
    const std::string& StartSubtitle() const { return startSubtitle; }
    int NotificationNumber() const { return notificationNumber; }
    float DelayTime() const { return delayTime; }

    sdk::LocalNotifications& Notifications();
    void SetNotifications(std::shared_ptr<sdk::LocalNotifications> notifications) { notifications_ = std::move(notifications); }

private:
    void OnLevelCreated();
    void OnLevelCompleted();
    void Schedule(const std::string& title, const std::string& text);
    static int CurrentLevel();

    std::array<NotificationMessage, kMessageCount> notificationMessages;
    std::string startTitle;
    std::string startSubtitle;
    NotificationColor notificationColor;
    float minNotificationTime = 11.f;
    float maxNotificationTime = 21.f;
    int notificationNumber = 0;
    float delayTime = 20.f;
    int id = 100;

    std::shared_ptr<sdk::LocalNotifications> notifications_;
    engine::Subscription levelCreated_;
    engine::Subscription levelCompleted_;
};
