#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// One local notification as the device service takes it.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    // Background colour, red, green, blue and alpha of 0 to 255.
    uint32_t colorRgba = 0;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::string soundName;
    std::string channel = "default";
    std::vector<std::string> actions;
    // When it is shown (UTC).
    std::chrono::system_clock::time_point due;
};

// Stand-in for the device's local-notification service: schedules by id with a delay, where a
// pending id is replaced, and cancels by id. Pending notifications are kept in a file under the
// persistent data folder, so they survive a restart as on a device; one whose time has come is
// shown (moved to Delivered) at the next frame. It records what it was asked.
class LocalNotifications {
public:
    static constexpr const char* kDefaultFile = "local_notifications.json";

    explicit LocalNotifications(std::string fileName = kDefaultFile);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Replaces a pending notification of the same id.
    void Schedule(LocalNotification notification, std::chrono::seconds delay);
    void Cancel(int id);

    const std::vector<LocalNotification>& Pending() const { return pending_; }
    const LocalNotification* FindPending(int id) const;
    const std::vector<LocalNotification>& Delivered() const { return delivered_; }
    int ScheduleCalls() const { return scheduleCalls_; }
    int CancelCalls() const { return cancelCalls_; }
    std::string FilePath() const;

    engine::Event<const LocalNotification&> OnDelivered;

private:
    void DeliverDue();
    void Load();
    void Save() const;

    std::string fileName_;
    std::vector<LocalNotification> pending_;
    std::vector<LocalNotification> delivered_;
    int scheduleCalls_ = 0;
    int cancelCalls_ = 0;
    engine::Subscription system_;
};

}  // namespace sdk
