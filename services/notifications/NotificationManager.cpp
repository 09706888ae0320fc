/*
 * Builds the reminder texts and schedules them from level events. Awake fills the texts,
 * subscribes to the events and settles the delay; Start picks the message slot from the session
 * number. Each event then passes the check of the local hours before Schedule hands title and text
 * to the notification service. The reminders share one id, which is also the one cancelled when a
 * level is completed.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "sdk/notifications/LocalNotifications.h"

#include <chrono>
#include <cmath>

namespace {

// The term looked up, with {0} replaced by the level.
std::string Term(const char* term, int level) {
    std::string text = engine::Localization::Get(term);
    const std::string number = std::to_string(level);
    // The search resumes behind the inserted number, so replaced text is not scanned again; a text
    // without {0} comes back unchanged.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

}  // namespace

void NotificationManager::Fields(engine::FieldVisitor& v) {
    v.Field("notificationColor", notificationColor);
    v.Field("minNotificationTime", minNotificationTime);
    v.Field("maxNotificationTime", maxNotificationTime);
    v.Field("delayTime", delayTime);
    v.Field("id", id);
}

void NotificationManager::Inject(engine::Container& container) {
    // An instance given earlier through SetNotifications is kept. If nothing is resolved here,
    // Notifications() makes one on first use.
    if (!notifications_) notifications_ = container.TryResolve<sdk::LocalNotifications>();
}

sdk::LocalNotifications& NotificationManager::Notifications() {
    if (!notifications_) notifications_ = std::make_shared<sdk::LocalNotifications>();
    return *notifications_;
}

int NotificationManager::CurrentLevel() {
    auto* statistics = StatisticsManager::Instance();
    return StatisticsManager::Incremented(statistics ? statistics->LastCompletedLevel() : 0);
}

void NotificationManager::InitMessages() {
    const int level = CurrentLevel();
    startTitle = "\u26BD\uFE0F You didn't take your shot! \U0001F631";
    startSubtitle = "\U0001F60E Get back on the pitch now! \u26BD\uFE0F";
    // The emoji are joined outside Term, so the lookup keys stay plain text. The list must match
    // kMessageCount: an eighth entry would not compile, and a missing one would leave an empty
    // message at the end.
    notificationMessages = {{
        {"\U0001F644 " + Term("Pfft...only level {0}?", level) + " \U0001F631",
         "\u26BD\uFE0F " + Term("You can easily beat that! Play now!", level) + " \U0001F449"},
        {Term("Your last level = {0}", level) + " \U0001F631",
         "\U0001F449 " + Term("Tap here to beat it!", level) + " \u26BD\uFE0F"},
        {Term("Quitting after level {0}?", level) + " \U0001F525",
         "\u26BD\uFE0F " + Term("Dont drop the ball!", level) + " \U0001F449 " + Term("Lets play!", level) +
             " \U0001F448"},
        {"\u26BD\uFE0F\u200D " + Term("Youre at level = {0}", level) + " \U0001F44F",
         "\U0001F60E " + Term("Score the next goal now!", level) + " \U0001F448\uFE0F"},
        {Term("Stopping after level {0}?", level) + " \U0001F631",
         Term("Thats a red card! Lets play now", level) + " \U0001F525"},
        {"\U0001F3C6 " + Term("Youve got hall of fame potential!", level) + " \U0001F525\uFE0F",
         "\u26BD\uFE0F\uFE0F\u200D " + Term("Beat level {0} now to get inducted", level)},
        {"\U0001F631\u200D " + Term("Level {0} already? Stop Cheating!", level) + " \U0001F525",
         "\u26BD " + Term("Score another goal now to prove it!", level) + " \U0001F44F"},
    }};
}

void NotificationManager::Awake() {
    InitMessages();
    // Both handlers capture this, so the subscriptions are kept as members and ended in OnDestroy.
    levelCreated_ = LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) { OnLevelCreated(); });
    levelCompleted_ = LevelManager::OnLevelCompleted.Subscribe([this](LevelType) { OnLevelCompleted(); });
    // The remote value in force now; a later one is used from the next run.
    if (Managers::RemoteConfigManager::IsInitialized()) {
        const int remote = Managers::RemoteConfigManager::Instance().CurrentConfig().NotificationDelay;
        // Zero or a negative number would leave no usable wait, so the component's own delayTime
        // stays in force.
        if (remote > 0) {
            delayTime = static_cast<float>(remote);
        } else {
            engine::Log::Warning("NotificationManager: remote NotificationDelay {} is not positive; {} minutes are used",
                                 remote, delayTime);
        }
    }
}

void NotificationManager::Start() {
    auto* statistics = StatisticsManager::Instance();
    const int session = statistics ? statistics->SessionId() : 0;
    const int count = static_cast<int>(kMessageCount);
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. Session 9 gives 2; session -1 gives -1, then 6. The result is a valid index
    // from 0 to 6.
    notificationNumber = ((session % count) + count) % count;
}

void NotificationManager::OnDestroy() {
    levelCreated_.Unsubscribe();
    levelCompleted_.Unsubscribe();
}

bool NotificationManager::IsInsideWindow() const {
    using namespace std::chrono;
    const engine::LocalDateTime local = engine::Platform::WallClock().LocalNow();
    // Subtracting the start of the local day leaves the time since midnight. 11:30 gives 690
    // minutes, which lies between 660 and 1260; seconds count as a fraction, so one second past
    // 11:00 is already inside.
    const auto sinceMidnight = local.time - floor<days>(local.time);
    const double minutes = duration<double, std::ratio<60>>(sinceMidnight).count();
    return minutes > minNotificationTime * 60.0 && minutes < maxNotificationTime * 60.0;
}

void NotificationManager::Schedule(const std::string& title, const std::string& text) {
    sdk::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = text;
    notification.colorRgba = notificationColor.ToRgba();
    notification.sound = true;
    notification.vibrate = true;
    notification.lights = true;
    notification.bigIcon = "";
    notification.channel = "default";
    // delayTime is in minutes: 20 becomes 1200 seconds, and a fractional delay is rounded to the
    // nearest whole second.
    const auto delay = std::chrono::seconds(static_cast<int64_t>(std::llround(delayTime * 60.0)));
    Notifications().Schedule(std::move(notification), delay);
}

void NotificationManager::OnLevelCreated() {
    auto* statistics = StatisticsManager::Instance();
    const int completed = statistics ? statistics->LastCompletedLevel() : 0;
    // Without statistics the count is taken as 0, so the start reminder is scheduled then too.
    if (completed == 0 && IsInsideWindow()) Schedule(startTitle, startSubtitle);
}

void NotificationManager::OnLevelCompleted() {
    // Cancelling comes before the window check, so a level completed outside the hours does not
    // leave the older reminder pending.
    Notifications().Cancel(id);
    if (!IsInsideWindow()) return;
    // The texts made in Awake name the level of that moment; they are built again to name the
    // current one.
    InitMessages();
    // The slot is set once in Start, so later completions in the run use the same message with a
    // new level number.
    const auto& message = notificationMessages[static_cast<size_t>(notificationNumber) % kMessageCount];
    Schedule(message.title, message.subtitle);
}
